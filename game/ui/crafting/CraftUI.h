#pragma once
// The crafting window (WindowId::CraftWindow): every craftable kind, zone by zone, each zone a
// panel titled "Zone N" with one item slot per kind (green when the target can craft it now), and
// a row of numbered zone buttons that scroll the list to their zone. A click on a slot opens the
// crafting item window for that kind.
//
// The zone lists, panels, slots and buttons are built once, at the window's first frame (or at
// its first Show, when that comes earlier); every Show refreshes the slots. The window also
// watches its target's inventory and raises the can-craft signal (Events::CanCraft) on every
// change.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/ui/windows/Window.h"

class GameObject;
class ItemData;
class ScrollRect;
class Transform;
class ZoneCraftPanel;
class ZoneSelectionButton;
namespace VexCore {
class Person;
}

class CraftUI final : public Window {
public:
    // Stores the person and watches its inventory (the watch on an earlier target ends).
    void SetTargetPerson(VexCore::Person* person);
    VexCore::Person* TargetPerson() const;

    void Start() override;
    void Show() override;
    void UpdateUi();
    // Scrolls the list to the panel of the 0-based zone.
    void UpdateScroll(int zone);
    // Raises Events::CanCraft with HasOneOrMoreGoodRecipe().
    void OnInventoryChange();
    // Whether some catalogue definition has a recipe that the target's inventory covers (every
    // zone counts, listed or not). False without a target.
    bool HasOneOrMoreGoodRecipe() const;

    // The craftable kinds of each listed zone (key 0 is zone 1), in display order: the kinds of
    // the recipe guide's progression first, in its order, then the rest by ascending uid.
    static std::map<int, std::vector<const ItemData*>> BuildZoneItems(int zoneCount);

    const std::map<int, std::vector<const ItemData*>>& ItemsByZones() const { return _itemsByZones; }
    const std::vector<Ref<ZoneCraftPanel>>& ZonePanels() const { return _zoneCraftPanel; }
    const std::vector<Ref<ZoneSelectionButton>>& ZoneButtons() const { return _zoneButtons; }
    ScrollRect* ItemsScroll() const;

    // Window's fields and "itemsScroll", "itemsParent", "craftBtnAnimation",
    // "zoneSelectionButtonParent" (paths), "zoneCraftPanelPrefab" (a template name).
    const FieldTable& Fields() const override;

private:
    void BuildOnce();
    void CreateZoneItems();
    void CreateZonePanels();
    void CreateZoneButtons();
    void FillPanels();

    Ref<ScrollRect> itemsScroll;
    Ref<Transform> itemsParent;
    Ref<VexCore::Person> _targetPerson;
    Ref<GameObject> craftBtnAnimation;
    Ref<Transform> zoneSelectionButtonParent;
    std::map<int, std::vector<const ItemData*>> _itemsByZones;
    std::vector<Ref<ZoneSelectionButton>> _zoneButtons;
    std::vector<Ref<ZoneCraftPanel>> _zoneCraftPanel;
    std::string zoneCraftPanelPrefab;
    Connection _inventoryConnection;
    bool _built = false;
};

#pragma once
// The recipe guide, a service of the tool box. One recipe at a time is attached to the HUD's
// panel, which shows the item to make and each material with what the hero has and what it takes;
// a pin arrow around the hero points at the nearest actor (within 40 units) that carries a
// material still missing, and hides within 1.5 units of it.
//
// The player attaches a recipe from the crafting item window (Events::AttachRecipe); that choice
// is stored under "save_data_key" and comes back when the next hero is born. While nothing is
// attached, the guide attaches by itself, once a second, the first step of the progression
// (ProgressionOrder) that the hero does not own in an equal or later tier. Crafting detaches the
// recipe; the panel's close button detaches it and forgets the stored choice.
//
// The HUD panel and the arrow hand themselves over when they come up (the services wake before
// the scene's HUD); when they are in the scene already the service finds them as it wakes.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"
#include "game/frame/SingletonTool.h"
#include "game/frame/Timer.h"
#include "game/items/ItemType.h"

class AttachRecipePanel;
class GameObject;
class ItemData;
class PinArrow;
namespace VexCore {
class Person;
}

class AttachRecipeManager final : public SingletonTool<AttachRecipeManager>,
                                  public EventListener<Events::AttachRecipe>,
                                  public EventListener<Events::PersonBorn>,
                                  public EventListener<Events::PersonDie>,
                                  public EventListener<Events::Craft>,
                                  public EventListener<Events::CanCraft> {
public:
    static constexpr const char* SaveDataKey = "save_data_key";
    static constexpr float SearchRadius = 40;   // world units around the hero
    static constexpr float HideDistance = 1.5f;  // the arrow hides this close to its target

    AttachRecipeManager();

    // The progression's definitions, in order (the handles bound by the catalogue).
    static std::vector<const ItemData*> ProgressionItems();

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // The hero: the progression's choice, else the stored choice, then Attach.
    void SetTargetPerson(VexCore::Person* person);
    VexCore::Person* TargetPerson() const;
    // Takes the HUD panel (Init, and its close button detaches) and the arrow.
    void SetPanel(AttachRecipePanel* panel);
    void SetPinArrow(PinArrow* arrow);

    // Shows the attached recipe and follows the hero's inventory with it; hides the panel when
    // nothing is attached.
    void Attach();
    // Fills and shows the panel for `itemData`.
    void AttachRecipe(const ItemData* itemData);
    // The close button: stops following the inventory, hides the panel, forgets the choice.
    void Detach();
    void ClearPanel();
    void SaveData();
    void ClearData();
    static std::string LoadData();
    void UpdateArrowTargetAndAutoAttach();
    // The first progression step not covered by what the hero owns (see the header); nothing
    // when something is attached or there is no hero.
    void AutoAttachNextItem();
    // The step AutoAttachNextItem would choose for these owned definitions (null: all covered).
    const ItemData* NextProgressionItem(const std::vector<const ItemData*>& owned) const;
    // Re-aims the arrow: the nearest actor around the hero carrying a missing material.
    void UpdateArrowTarget();
    // Places, turns, shows or hides the arrow.
    void UpdateArrow();
    // Among the hero's entries whose kinds contain `itemType`, the definition with the greatest
    // uid (the first on ties); null when none.
    const ItemData* GetMaxIdByItemType(ItemType itemType) const;

    void OnEvent(Events::AttachRecipe e) override;
    void OnEvent(Events::PersonBorn e) override;
    void OnEvent(Events::PersonDie e) override;
    void OnEvent(Events::Craft e) override;
    void OnEvent(Events::CanCraft e) override;

    const ItemData* AttachData() const { return _attachData; }
    VexCore::Person* ArrowTarget() const;
    AttachRecipePanel* Panel() const;
    ::PinArrow* Arrow() const;
    // Whether the arrow is showing.
    bool ArrowShown() const;
    const std::vector<const ItemData*>& ItemsOrder() const { return itemsOrder; }

    float ArrowRot = 0;
    int ArrowSide = 1;
    std::vector<Ref<VexCore::Person>> personList;
    std::vector<ItemType> checkAutoAttachTypes;

private:
    void FindSceneParts();
    void SetAttached(const ItemData* itemData);

    Ref<AttachRecipePanel> _attachPanel;
    const ItemData* _attachData = nullptr;
    Ref<VexCore::Person> _targetPerson;
    Ref<::PinArrow> _pinArrow;
    Timer timer;
    Ref<VexCore::Person> arrowTarget;
    std::vector<const ItemData*> itemsOrder;
    std::vector<VexCore::Person*> _nearby;  // the area query's buffer, reused
    Connection _inventoryConnection;        // Attach on the hero inventory's changes
    std::array<Connection, 5> _eventConnections;
};

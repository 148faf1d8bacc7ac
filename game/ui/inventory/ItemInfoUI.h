#pragma once
// The item information window (WindowId::InventoryItemWindow), opened from an inventory slot
// with a WindowParams::InventoryItemWindow record: the item in a slot, its name and stats, an
// equip button, and the items whose recipes use it, each a shortcut to its crafting window
// (green when the person can craft it now). Equipping closes the window and brings the
// inventory window back.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/windows/Window.h"

class GameObject;
class InventorySlotUI;
class Item;
class ItemData;
class ItemSlotUI;
class ScrollRect;
class Text;
class Transform;

namespace VexCore {
class Person;
}

class ItemInfoUI final : public Window {
public:
    void Awake() override;
    void Show() override;

    // Every catalogue definition with a recipe entry that names `itemData`, each once, by uid.
    static std::vector<const ItemData*> GetItemsContains(const ItemData* itemData);
    // One upgrade cell per definition under upgradeContent.
    void AddUpgradeCells(const std::vector<const ItemData*>& list, VexCore::Person* person);
    // The slot green and the button "Unequip" for an equipped item; white and "Equip" otherwise.
    void UpdateEquipBtnText();
    // The equip button: toggles the flag, closes this window and shows the inventory window.
    void Equip();

    InventorySlotUI* Slot() const;
    Text* StatusText() const;
    Text* ItemNameLabel() const;
    Text* EquipButtonLabel() const;
    GameObject* UpgradePanel() const;
    Transform* UpgradeContent() const;
    std::vector<ItemSlotUI*> UpgradeCells() const;

    // Window's fields and "slot", "statusText", "itemNameLabel", "equipButtonLabel",
    // "upgradePanel", "upgradeContent" (paths below the window), "itemSlotPrefab" (a template name).
    const FieldTable& Fields() const override;

private:
    void DestroyUpgradeCells();

    Ref<InventorySlotUI> slot;
    Ref<Text> statusText;
    Ref<Text> itemNameLabel;
    Ref<Text> equipButtonLabel;
    Ref<GameObject> upgradePanel;
    Ref<Transform> upgradeContent;
    std::string itemSlotPrefab;
    Ref<Item> prevItem;
    Ref<ScrollRect> _scrollRect;
    Ref<Item> _item;  // shown now
};

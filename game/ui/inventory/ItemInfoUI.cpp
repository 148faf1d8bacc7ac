/*
 * Fills the item window with one item's name, statuses, equip button and the list of things that
 * can be crafted from it. Show takes the item, the person and the equip permission from the window
 * argument and rebuilds everything before the window appears. The upgrade list comes from a search
 * of the item catalogue, and each of its cells opens the crafting window for its definition. Equip
 * toggles the item and returns the player to the inventory window.
 */
#include "game/ui/inventory/ItemInfoUI.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/entities/Person.h"
#include "game/frame/Const.h"
#include "game/frame/Events.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/ui/inventory/InventorySlotUI.h"
#include "game/ui/crafting/ItemSlotUI.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/FabricDataTool.h"

void ItemInfoUI::Awake() {
    Window::Awake();
    _scrollRect = gameObject().GetComponentInChildren<ScrollRect>(true);
    // The equip button is the label's parent.
    if (Text* label = equipButtonLabel.Get())
        if (Transform* parent = label->transform().Parent())
            if (Button* button = parent->gameObject().GetComponent<Button>()) button->AddListener([this] { Equip(); });
}

void ItemInfoUI::Show() {
    const auto argument = GetArgument<Events::WindowParams::InventoryItemWindow>();
    _item = argument.item;
    Item* item = _item.Get();
    // Everything below copes with a missing item: the texts become empty, no upgrades are found
    // and the equip button is hidden.
    const ItemData* data = item ? item->Data() : nullptr;
    if (InventorySlotUI* shown = slot.Get()) {
        shown->SetItem(item);
        // Has to follow SetItem, which makes the button clickable for any item that may be
        // removed.
        if (Button* remove = shown->RemoveButton()) remove->SetInteractable(false);
    }
    if (Text* stats = statusText.Get()) stats->SetText(item ? item->statusList->GetAllLabelString() : "");
    if (Text* name = itemNameLabel.Get()) name->SetText(data ? data->GetLabel() : "");
    // The old cells go first, or the new list would be added behind them.
    DestroyUpgradeCells();
    const std::vector<const ItemData*> upgrades = GetItemsContains(data);
    if (GameObject* panel = upgradePanel.Get()) panel->SetActive(!upgrades.empty());
    AddUpgradeCells(upgrades, argument.targetPerson.Get());
    UpdateEquipBtnText();
    if (Text* label = equipButtonLabel.Get())
        if (Transform* parent = label->transform().Parent())
            parent->gameObject().SetActive(data && data->CanEquip() && argument.allowEquip);
    // Only a different item sends the list back to the top; opening the same one again keeps the
    // place the player had scrolled to.
    if (item != prevItem.Get()) {
        if (ScrollRect* scroll = _scrollRect.Get()) {
            scroll->StopMovement();
            if (RectTransform* content = scroll->Content()) content->SetAnchoredPosition({0, 0});
        }
        prevItem = item;
    }
    // Shown last, when the contents already belong to the new item.
    Window::Show();
}

// Searches the whole catalogue for recipes that name this definition, whatever the amount. The
// pointers returned belong to the catalogue, so they are valid only as long as its definitions
// are.
std::vector<const ItemData*> ItemInfoUI::GetItemsContains(const ItemData* itemData) {
    std::vector<const ItemData*> found;
    const FabricDataTool* catalogue = FabricDataTool::TryInstance();
    if (!itemData || !catalogue) return found;
    for (const auto& definition : catalogue->items) {
        const auto& recipe = definition->Recipes();
        // Stops at the first match, so a recipe that lists the ingredient twice still adds one
        // result.
        const bool uses = std::any_of(recipe.begin(), recipe.end(), [&](const ItemCount& entry) { return entry.itemData == itemData; });
        if (uses) found.push_back(definition.get());
    }
    // Definitions with uids 12, 4 and 9 come out as 4, 9, 12; equal uids keep their catalogue
    // order.
    std::stable_sort(found.begin(), found.end(), [](const ItemData* a, const ItemData* b) { return a->uid < b->uid; });
    return found;
}

void ItemInfoUI::AddUpgradeCells(const std::vector<const ItemData*>& list, VexCore::Person* person) {
    Transform* content = upgradeContent.Get();
    if (!content) return;
    // Without a person no cell is marked craftable, but the cells are still made and can be
    // clicked.
    const Inventory* inventory = person ? person->inventory.get() : nullptr;
    const Ref<VexCore::Person> crafter = person;
    for (const ItemData* definition : list) {
        GameObject* object = TemplateLibrary::Default().Instantiate(itemSlotPrefab, content);
        ItemSlotUI* cell = object ? object->GetComponent<ItemSlotUI>() : nullptr;
        // A template without the component costs only its cell here, whereas
        // InventoryUI::CreateSlot throws.
        if (!cell) continue;
        cell->SetItem(definition);
        // Worked out once, when the cell is made; the tint does not follow later inventory changes
        // until Show rebuilds the list.
        const bool craftable = inventory && inventory->hasItems(definition->Recipes());
        if (Image* back = cell->itemBack.Get()) back->SetColor(craftable ? Color::Green() : Color::White());
        cell->OnPointerClickEvent.Add([crafter, definition](PointerEventData&) {
            UIEventListener::ShowWindow(WindowId::CraftItemWindow, Events::WindowParams::CraftItemWindow{crafter, definition}, true);
        });
    }
}

void ItemInfoUI::UpdateEquipBtnText() {
    const Item* item = _item.Get();
    const bool equipped = item && item->Equipped();
    if (InventorySlotUI* shown = slot.Get()) shown->SetBackColor(equipped ? Color::Green() : Color::White());
    // The label names what a press will do, not the present state: an equipped item reads as
    // unequip.
    if (Text* label = equipButtonLabel.Get()) label->SetText(equipped ? Const::Strings::unequip : Const::Strings::equip);
}

void ItemInfoUI::Equip() {
    // CanEquip is not checked here; Show keeps the button hidden for items that cannot be
    // equipped.
    if (Item* item = _item.Get()) item->SetEquipped(!item->Equipped());
    UpdateEquipBtnText();
    Hide();
    UIEventListener::ShowWindow(WindowId::InventoryWindow, {}, true);
}

void ItemInfoUI::DestroyUpgradeCells() {
    Transform* content = upgradeContent.Get();
    if (!content) return;
    // Walks a copy of the child list, so the loop does not depend on what destroying a child does
    // to the original.
    for (Transform* child : std::vector<Transform*>(content->Children())) {
        // Destruction waits for the end of the frame, so the cell is switched off now to leave the
        // layout at once.
        child->gameObject().SetActive(false);
        GameObject::Destroy(child->gameObject());
    }
}

InventorySlotUI* ItemInfoUI::Slot() const { return slot.Get(); }
Text* ItemInfoUI::StatusText() const { return statusText.Get(); }
Text* ItemInfoUI::ItemNameLabel() const { return itemNameLabel.Get(); }
Text* ItemInfoUI::EquipButtonLabel() const { return equipButtonLabel.Get(); }
GameObject* ItemInfoUI::UpgradePanel() const { return upgradePanel.Get(); }
Transform* ItemInfoUI::UpgradeContent() const { return upgradeContent.Get(); }

std::vector<ItemSlotUI*> ItemInfoUI::UpgradeCells() const {
    std::vector<ItemSlotUI*> cells;
    if (const Transform* content = upgradeContent.Get())
        for (Transform* child : content->Children())
            if (child->gameObject().ActiveSelf())
                if (ItemSlotUI* cell = child->gameObject().GetComponent<ItemSlotUI>()) cells.push_back(cell);
    return cells;
}

const FieldTable& ItemInfoUI::Fields() const {
    // Built once, on the first call, from the base window's fields followed by this window's own.
    static const FieldTable table{Window::Fields(),
                                  {Field::Of<&ItemInfoUI::slot>("slot"), Field::Of<&ItemInfoUI::statusText>("statusText"),
                                   Field::Of<&ItemInfoUI::itemNameLabel>("itemNameLabel"),
                                   Field::Of<&ItemInfoUI::equipButtonLabel>("equipButtonLabel"),
                                   Field::Of<&ItemInfoUI::upgradePanel>("upgradePanel"),
                                   Field::Of<&ItemInfoUI::upgradeContent>("upgradeContent"),
                                   Field::Of<&ItemInfoUI::itemSlotPrefab>("itemSlotPrefab")}};
    return table;
}

/*
 * Shows one item of an inventory and carries out the actions on it: equipping, removing and
 * exchanging it with another slot. SetItem is the way in for display, and the colour follows from
 * the item's equipped flag and the slot's normal colour. Pointer handlers only pass their events
 * on to callback lists. Exchanges go through the windows' inventories, whose change notifications
 * then redraw the slots.
 */
#include "game/ui/inventory/InventorySlotUI.h"

#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"
#include "game/ui/inventory/InventoryUI.h"
#include "game/ui/inventory/ItemSlotView.h"

Item* InventorySlotUI::GetItem() const { return _item.Get(); }

void InventorySlotUI::SetItem(Item* item) {
    // Stored first, because UpdateColor below reads it.
    _item = item;
    ItemSlotView::Show(item, iconImage.Get(), stackLabel.Get(), equippedImage.Get());
    if (Button* remove = removeButton.Get()) remove->SetInteractable(item && CanRemove(item));
    UpdateColor();
}

InventoryUI* InventorySlotUI::InventoryUi() const { return _inventoryUi.Get(); }

void InventorySlotUI::SetInventoryUi(InventoryUI* window) { _inventoryUi = window; }

void InventorySlotUI::UpdateColor() {
    const Item* item = _item.Get();
    SetBackColor(item && item->Equipped() ? Color::Green() : _normalColor);
}

void InventorySlotUI::SetNormalColor(Color color) {
    _normalColor = color;
    UpdateColor();
}

void InventorySlotUI::SetBackColor(Color color) {
    if (Image* back = backImage.Get()) back->SetColor(color);
}

Color InventorySlotUI::BackColor() const {
    const Image* back = backImage.Get();
    return back ? back->GetColor() : _normalColor;
}

void InventorySlotUI::Equip() {
    Item* item = _item.Get();
    // Only the item's flag changes here; the background follows at the next UpdateColor.
    if (item && item->Data() && item->Data()->CanEquip()) item->SetEquipped(!item->Equipped());
}

void InventorySlotUI::Remove() {
    // CanRemove is not consulted here, so a caller that must respect it has to ask first.
    if (Item* item = _item.Get()) item->remove();
}

void InventorySlotUI::ShowNoDragElements(bool flag) {
    const Item* item = _item.Get();
    // A stack of one keeps its count hidden even when the drag is over.
    if (Text* stack = stackLabel.Get()) stack->gameObject().SetActive(flag && item && item->stack > 1);
    if (Button* remove = removeButton.Get()) remove->SetInteractable(flag && item && CanRemove(item));
}

bool InventorySlotUI::CanRemove(const Item* item) {
    // The starting tool is recognised by its definition's address, so every item sharing that
    // definition is kept.
    return item && !item->Equipped() && item->Data() != ItemConst::StartToolData;
}

void InventorySlotUI::Swap(InventorySlotUI& otherSlot) {
    // Both are held for the whole exchange: each move takes its item out of an inventory first.
    const std::shared_ptr<Item> dragged = otherSlot._item ? otherSlot._item->shared_from_this() : nullptr;
    const std::shared_ptr<Item> target = _item ? _item->shared_from_this() : nullptr;
    // With A here at order 7 and B in the other slot at 12, A first moves to 12, then B to 7. The
    // second move ends by emptying the other slot's display, although A now belongs there; the
    // redraw raised by the inventory's change puts A back on show. An empty slot on either side
    // makes its move a no-op.
    MoveItemToSlot(target.get(), *this, otherSlot);
    MoveItemToSlot(dragged.get(), otherSlot, *this);
}

void InventorySlotUI::MoveItemToSlot(Item* item, InventorySlotUI& from, InventorySlotUI& to) {
    if (!item) return;
    // The inventory may hold the last other reference, so the item needs an owner between removal
    // and insertion.
    const std::shared_ptr<Item> keep = item->shared_from_this();
    Inventory* source = from.StorageOf();
    Inventory* destination = to.StorageOf();
    if (source) source->removeItem(keep, false);
    if (destination) destination->addItem(keep);
    // Written after addItem, so the slot's position is the one that stands.
    keep->order = to._order;
    to.SetItem(keep.get());
    from.SetItem(nullptr);
    // Notified last, when the order and both slots are set, because listeners redraw from the
    // entries' orders. Within one inventory both calls reach the same object, which is notified
    // twice.
    if (source) source->callOnChange();
    if (destination) destination->callOnChange();
}

Inventory* InventorySlotUI::StorageOf() const {
    // Looked up through each slot's own window, so the two ends of a move may have different
    // inventories.
    const InventoryUI* window = _inventoryUi.Get();
    return window ? window->Storage() : nullptr;
}

void InventorySlotUI::OnBeginDrag(PointerEventData& eventData) { OnBeginDragEvent(eventData); }
void InventorySlotUI::OnDrag(PointerEventData& eventData) { OnDragEvent(eventData); }
void InventorySlotUI::OnEndDrag(PointerEventData& eventData) { OnEndDragEvent(eventData); }
void InventorySlotUI::OnPointerEnter(PointerEventData& eventData) { OnPointerEnterEvent(eventData); }
void InventorySlotUI::OnPointerExit(PointerEventData& eventData) { OnPointerExitEvent(eventData); }

Image* InventorySlotUI::IconImage() const { return iconImage.Get(); }
Text* InventorySlotUI::StackLabel() const { return stackLabel.Get(); }
Button* InventorySlotUI::Btn() const { return btn.Get(); }
Image* InventorySlotUI::BackImage() const { return backImage.Get(); }
Button* InventorySlotUI::RemoveButton() const { return removeButton.Get(); }
GameObject* InventorySlotUI::EquippedImage() const { return equippedImage.Get(); }
Text* InventorySlotUI::SwitchListNum() const { return switchListNum.Get(); }

const FieldTable& InventorySlotUI::Fields() const {
    // A path left out leaves its reference empty, which is why the methods above test each one
    // before use.
    static const FieldTable table{Field::Of<&InventorySlotUI::iconImage>("iconImage"),
                                  Field::Of<&InventorySlotUI::stackLabel>("stackLabel"),
                                  Field::Of<&InventorySlotUI::btn>("btn"),
                                  Field::Of<&InventorySlotUI::backImage>("backImage"),
                                  Field::Of<&InventorySlotUI::removeButton>("removeButton"),
                                  Field::Of<&InventorySlotUI::equippedImage>("equippedImage"),
                                  Field::Of<&InventorySlotUI::switchListNum>("switchListNum")};
    return table;
}

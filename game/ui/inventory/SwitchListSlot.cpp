/*
 * Holds one item reference, draws it through ItemSlotView and flips its equipped flag on a click
 * or on a call from SwitchListUI. SetItem is the one place that draws, so a changed item shows
 * once SetItem runs again.
 */
#include "game/ui/inventory/SwitchListSlot.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/ui/inventory/ItemSlotView.h"

void SwitchListSlot::Awake() {
    if (Button* button = btn.Get()) button->AddListener([this] { Equip(); });
    // Starts the slot out empty, with icon, count and marker hidden; an item set before Awake
    // would be cleared here.
    SetItem(nullptr);
}

Item* SwitchListSlot::GetItem() const { return _item.Get(); }

void SwitchListSlot::SetItem(Item* item) {
    _item = item;
    ItemSlotView::Show(item, iconImage.Get(), stackLabel.Get(), equippedImage.Get());
}

void SwitchListSlot::Equip() {
    Item* item = _item.Get();
    // An empty slot, an item without a definition and one that can't be equipped are all ignored.
    if (item && item->Data() && item->Data()->CanEquip()) item->SetEquipped(!item->Equipped());
}

Image* SwitchListSlot::IconImage() const { return iconImage.Get(); }
Text* SwitchListSlot::StackLabel() const { return stackLabel.Get(); }
GameObject* SwitchListSlot::EquippedImage() const { return equippedImage.Get(); }
Button* SwitchListSlot::Btn() const { return btn.Get(); }

const FieldTable& SwitchListSlot::Fields() const {
    static const FieldTable table{Field::Of<&SwitchListSlot::iconImage>("iconImage"),
                                  Field::Of<&SwitchListSlot::stackLabel>("stackLabel"),
                                  Field::Of<&SwitchListSlot::equippedImage>("equippedImage"),
                                  Field::Of<&SwitchListSlot::btn>("btn")};
    return table;
}

/*
 * Draws an item definition into the slot's icon and count label and passes pointer clicks on to
 * OnPointerClickEvent. Each part is looked up through its reference and skipped when that is
 * empty, so a layout can leave parts out.
 */
#include "game/ui/inventory/ItemSlotUI.h"

#include <memory>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ItemData.h"

void ItemSlotUI::SetItem(const ItemData* itemData) {
    _itemData = itemData;
    if (itemData) SetIcon(itemData->GetSprite());
}

void ItemSlotUI::SetIcon(const Sprite* sprite) {
    // The sprite is wrapped in a shared_ptr with an empty owner, which never deletes it, so the
    // sprite must outlive its use by the image.
    if (Image* icon = itemIcon.Get()) icon->SetSprite(std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), sprite));
}

void ItemSlotUI::SetCount(const std::string& text) {
    if (Text* label = countLabel.Get()) {
        // The label may be inactive in the layout, so setting a count also turns it on.
        label->gameObject().SetActive(true);
        label->SetText(text);
    }
}

Image* ItemSlotUI::ItemBack() const { return itemBack.Get(); }
Image* ItemSlotUI::ItemIcon() const { return itemIcon.Get(); }
Text* ItemSlotUI::CountLabel() const { return countLabel.Get(); }

void ItemSlotUI::OnPointerClick(PointerEventData& eventData) { OnPointerClickEvent(eventData); }

const FieldTable& ItemSlotUI::Fields() const {
    static const FieldTable table{Field::Of<&ItemSlotUI::itemIcon>("itemIcon"), Field::Of<&ItemSlotUI::itemBack>("itemBack"),
                                  Field::Of<&ItemSlotUI::countLabel>("countLabel")};
    return table;
}

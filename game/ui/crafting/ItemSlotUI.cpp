/*
 * Shows one item definition through optional child widgets: each method that touches the icon or
 * the count first checks that the widget is there and otherwise does nothing. Clicks are passed on
 * to whatever handlers the slot's current user has added.
 */
#include "game/ui/crafting/ItemSlotUI.h"

#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ItemData.h"

void ItemSlotUI::SetItem(const ItemData* itemData) {
    _itemData = itemData;
    // A null definition clears Item() but leaves the previous icon in place.
    if (itemData) SetIcon(itemData->icon);
}

const Sprite* ItemSlotUI::Icon() const {
    const Image* icon = itemIcon.Get();
    return icon ? icon->GetSprite().get() : nullptr;
}

void ItemSlotUI::SetIcon(const Sprite* sprite) {
    // Icons belong to their sheet, which lives as long as the game: the image only borrows them.
    if (Image* icon = itemIcon.Get()) icon->SetSprite(std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), sprite));
}

void ItemSlotUI::SetCount(const std::string& text) {
    Text* label = countLabel.Get();
    if (!label) return;
    label->gameObject().SetActive(true);
    label->SetText(text);
}

void ItemSlotUI::FitIconOnSlot(float deltaScale) {
    const Image* icon = itemIcon.Get();
    const Sprite* sprite = Icon();
    if (!icon || !sprite) return;
    const float height = sprite->LocalBounds().size.y;
    // Guards the division below against a sprite without height.
    if (height <= 0) return;
    // With deltaScale 1.5, a sprite 3 units high is scaled by 0.5 and one 1 unit high by 1.5, so
    // both end up 1.5 high.
    const float scale = deltaScale / height;
    icon->gameObject().transform().SetLocalScale({scale, scale, 1});
}

void ItemSlotUI::OnPointerClick(PointerEventData& eventData) { OnPointerClickEvent.Invoke(eventData); }

const FieldTable& ItemSlotUI::Fields() const {
    static const FieldTable table{Field::Of<&ItemSlotUI::itemIcon>("itemIcon"), Field::Of<&ItemSlotUI::itemBack>("itemBack"),
                                  Field::Of<&ItemSlotUI::countLabel>("countLabel")};
    return table;
}

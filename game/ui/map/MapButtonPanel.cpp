/*
 * Fills in a row's prices and wires its two buy buttons; MapUI creates the rows and supplies the
 * listeners. Every widget is optional, and a missing one is skipped.
 */
#include "game/ui/map/MapButtonPanel.h"

#include <memory>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ItemData.h"

namespace {
// Old listeners are removed before the new one is added, so setting a listener twice still runs
// one action per click. An empty function leaves the button without any listener.
void Replace(Button* button, std::function<void()> listener) {
    if (!button) return;
    button->RemoveAllListeners();
    if (listener) button->AddListener(std::move(listener));
}
}  // namespace

void MapButtonPanel::SetPrice(const ItemData* data, int count) {
    // Icons belong to their sheet, which lives as long as the game: the image only borrows them.
    if (Image* icon = currencyIcon.Get(); icon && data)
        icon->SetSprite(std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), data->icon));
    if (Text* one = currencyLabel.Get()) one->SetText(std::to_string(count));
    // A count of 20 shows "20" for one box and "180" for ten. Null data leaves the icon as it was
    // but still updates both prices.
    if (Text* ten = currencyX10Label.Get()) ten->SetText(std::to_string(count * 9));
}

void MapButtonPanel::SetChestButtonListener(std::function<void()> listener) { Replace(chestButton.Get(), std::move(listener)); }

void MapButtonPanel::SetChestButtonX10Listener(std::function<void()> listener) { Replace(chestButtonX10.Get(), std::move(listener)); }

const FieldTable& MapButtonPanel::Fields() const {
    static const FieldTable table{Field::Of<&MapButtonPanel::chestButton>("chestButton"),
                                  Field::Of<&MapButtonPanel::chestButtonX10>("chestButtonX10"),
                                  Field::Of<&MapButtonPanel::currencyIcon>("currencyIcon"),
                                  Field::Of<&MapButtonPanel::currencyLabel>("currencyLabel"),
                                  Field::Of<&MapButtonPanel::currencyX10Label>("currencyX10Label"),
                                  Field::Of<&MapButtonPanel::content>("content")};
    return table;
}

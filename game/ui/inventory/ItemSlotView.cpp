/*
 * Draws one inventory entry, or an empty slot for null, into whichever of the three widgets the
 * caller passes; null widgets are skipped.
 */
#include "game/ui/inventory/ItemSlotView.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"

void ItemSlotView::Show(const Item* item, Image* icon, Text* stackLabel, GameObject* equippedMarker) {
    if (icon) {
        // An item without a definition gets a null sprite while its icon object stays active.
        const Sprite* sprite = item && item->Data() ? item->Data()->GetSprite() : nullptr;
        // Definitions live as long as the game: the image only borrows the sprite.
        if (item) icon->SetSprite(std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), sprite));
        icon->gameObject().SetActive(item != nullptr);
    }
    if (stackLabel) {
        stackLabel->SetText(item ? std::to_string(item->stack) : "");
        // A stack of 1 still writes "1" but keeps the label hidden; a stack of 2 shows it.
        stackLabel->gameObject().SetActive(item && item->stack > 1);
    }
    if (equippedMarker) equippedMarker->SetActive(item && item->Equipped());
}

/*
 * Fills one recipe row from an inventory: Show takes the amount needed from CraftRecipe and uses
 * that same number for both the text and the colour, so the two refer to one requirement.
 */
#include "game/ui/crafting/RecipeSlot.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/CraftRecipe.h"
#include "game/items/Inventory.h"
#include "game/items/ItemData.h"
#include "game/ui/crafting/CraftColors.h"

std::string RecipeSlot::CountText(int have, int need) { return fmt::format("{}/{}", have, need); }

// The shared pointer is built with an empty owner, so it points at the sprite but never deletes
// it.
void RecipeSlot::SetIcon(const Sprite* sprite) {
    // Icons belong to their sheet, which lives as long as the game: the image only borrows them.
    if (Image* icon = itemIcon.Get()) icon->SetSprite(std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), sprite));
}

const Sprite* RecipeSlot::Icon() const {
    const Image* icon = itemIcon.Get();
    return icon ? icon->GetSprite().get() : nullptr;
}

void RecipeSlot::Show(const ItemCount& row, const Inventory& inventory) {
    // A row without a definition clears the icon, so a reused row does not keep the earlier
    // material's picture.
    SetIcon(row.itemData ? row.itemData->icon : nullptr);
    const int need = CraftRecipe::Need(row);
    if (Text* label = count.Get()) {
        label->SetText(CountText(inventory.CountOf(row.itemData), need));
        label->SetColor(inventory.HasItemCount(row.itemData, need) ? CraftColors::Ready() : CraftColors::Missing());
    }
}

std::string RecipeSlot::CountLabel() const {
    const Text* label = count.Get();
    // A row without a count text reads as an empty string.
    return label ? label->GetText() : "";
}

void RecipeSlot::OnPointerClick(PointerEventData& eventData) { OnPointerClickEvent.Invoke(eventData); }

const FieldTable& RecipeSlot::Fields() const {
    static const FieldTable table{Field::Of<&RecipeSlot::itemIcon>("itemIcon"), Field::Of<&RecipeSlot::count>("count")};
    return table;
}

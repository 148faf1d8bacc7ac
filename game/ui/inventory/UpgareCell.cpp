/*
 * Binds the cell's three references to their layout names through one static table, built on the
 * first call and shared by all cells.
 */
#include "game/ui/inventory/UpgareCell.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/ui/crafting/ItemSlotUI.h"

const FieldTable& UpgareCell::Fields() const {
    static const FieldTable table{Field::Of<&UpgareCell::itemSlotUi>("itemSlotUi"), Field::Of<&UpgareCell::recipeHolder>("recipeHolder"),
                                  Field::Of<&UpgareCell::upgradeBtn>("upgradeBtn")};
    return table;
}

/*
 * Copies an item's authored recipe into fresh rows whose counts have passed through Need, so an
 * authored count of 5 comes out as 1 while IsCheater is set.
 */
#include "game/items/CraftRecipe.h"

#include "game/frame/Config.h"
#include "game/items/ItemData.h"

int CraftRecipe::Need(const ItemCount& row) { return Config::IsCheater ? 1 : row.count; }

std::vector<ItemCount> CraftRecipe::Rows(const ItemData& itemData) {
    std::vector<ItemCount> rows;
    rows.reserve(itemData.recipes.size());
    for (const ItemCount& row : itemData.recipes) rows.emplace_back(row.itemData, Need(row));
    return rows;
}

bool CraftRecipe::IsCraftable(const ItemData& itemData) { return !itemData.recipes.empty(); }

#include "game/items/CraftRecipe.h"

#include <algorithm>

#include "game/frame/Config.h"
#include "game/items/ItemData.h"
#include "game/world/FabricDataTool.h"

int CraftRecipe::Need(const ItemCount& row) { return Config::IsCheater ? 1 : row.count; }

std::vector<ItemCount> CraftRecipe::Rows(const ItemData& itemData) {
    std::vector<ItemCount> rows;
    rows.reserve(itemData.recipes.size());
    for (const ItemCount& row : itemData.recipes) rows.emplace_back(row.itemData, Need(row));
    return rows;
}

bool CraftRecipe::IsCraftable(const ItemData& itemData) { return !itemData.recipes.empty(); }

int CraftRecipe::ZoneCount() {
    const FabricDataTool* catalogue = FabricDataTool::TryInstance();
    if (!catalogue) return 0;
    int zones = 0;
    for (const auto& item : catalogue->items)
        if (IsCraftable(*item)) zones = std::max(zones, item->uid / 1'000'000);
    return zones;
}

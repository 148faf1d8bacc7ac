#pragma once
// How much of each material a recipe asks for, as every crafting screen, the craft itself and
// the recipe guide read it: the authored count, or 1 for every row while the cheat switch
// (Config::IsCheater) is on. Read through here, never from ItemData::recipes directly, so that
// the switch holds everywhere at once.

#include <vector>

#include "game/items/ItemCount.h"

class ItemData;

namespace CraftRecipe {
// The pieces of the row's material that one craft takes.
int Need(const ItemCount& row);
// The definition's recipe with each row's count as Need gives it; empty when it cannot be crafted.
std::vector<ItemCount> Rows(const ItemData& itemData);
// Whether the definition has a recipe at all.
bool IsCraftable(const ItemData& itemData);
}  // namespace CraftRecipe

#pragma once
// A crafting stage and the materials it takes. Listed among the factory's data; nothing in the
// game reads it yet.

#include <vector>

#include "game/items/ItemCount.h"

class RecipeData {
public:
    int stage = 0;
    std::vector<ItemCount> items;
};

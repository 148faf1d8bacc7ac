#pragma once
// A named set of stat modifiers that could be put on an item. Listed among the factory's data;
// nothing in the game reads it yet.

#include <string>

#include "game/entities/StatusList.h"

class EnchantData {
public:
    std::string id;
    StatusList statusList;
};

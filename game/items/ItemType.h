#pragma once
// The kinds an item can have; an item carries a list of them (a bow is `weapon` and `bow`, a
// helmet `armor` and `helmet`). Stored in definitions: never renumber.

#include <optional>
#include <string>
#include <string_view>

enum class ItemType {
    material = 0,
    helmet = 1000,
    chest = 2000,
    boots = 3000,
    tool = 4000,
    bow = 5000,
    sword = 6000,
    staff = 7000,
    monster = 8000,
    boss = 9000,
    weapon = 10000,
    special = 11000,
    skin = 12000,
    armor = 20000,
    bullet = 30000,
};

// "weapon", "helmet", ...; a value outside the enumeration reads as its number.
std::string ItemTypeName(ItemType type);
std::optional<ItemType> ItemTypeFromName(std::string_view name);

/*
 * Translates item kinds to their names and back through one table, so both directions agree.
 */
#include "game/items/ItemType.h"

#include "engine/core/EnumNames.h"

namespace {

// A new kind needs a row here and a higher count; without the row its name reads as a number and
// cannot be looked up.
constexpr EnumNames<ItemType, 15> ItemTypeNames{{{
    {ItemType::material, "material"},
    {ItemType::helmet, "helmet"},
    {ItemType::chest, "chest"},
    {ItemType::boots, "boots"},
    {ItemType::tool, "tool"},
    {ItemType::bow, "bow"},
    {ItemType::sword, "sword"},
    {ItemType::staff, "staff"},
    {ItemType::monster, "monster"},
    {ItemType::boss, "boss"},
    {ItemType::weapon, "weapon"},
    {ItemType::special, "special"},
    {ItemType::skin, "skin"},
    {ItemType::armor, "armor"},
    {ItemType::bullet, "bullet"},
}}};

}  // namespace

std::string ItemTypeName(ItemType type) { return ItemTypeNames.NameOrNumber(type); }

std::optional<ItemType> ItemTypeFromName(std::string_view name) { return ItemTypeNames.ValueOf(name); }

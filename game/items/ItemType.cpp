#include "game/items/ItemType.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<ItemType, std::string_view>, 15> kItemTypeNames{{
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
}};

}  // namespace

std::string ItemTypeName(ItemType type) {
    for (const auto& [value, name] : kItemTypeNames)
        if (value == type) return std::string(name);
    return std::to_string(static_cast<int>(type));
}

std::optional<ItemType> ItemTypeFromName(std::string_view name) {
    for (const auto& [value, typeName] : kItemTypeNames)
        if (typeName == name) return value;
    return std::nullopt;
}

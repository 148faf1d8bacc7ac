#include "game/entities/PersonType.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<PersonType, std::string_view>, 13> kNames{{
    {PersonType::hero, "hero"},
    {PersonType::monster, "monster"},
    {PersonType::miniboss, "miniboss"},
    {PersonType::epicboss, "epicboss"},
    {PersonType::environment, "environment"},
    {PersonType::fishing, "fishing"},
    {PersonType::tree, "tree"},
    {PersonType::stone, "stone"},
    {PersonType::animal, "animal"},
    {PersonType::lamp, "lamp"},
    {PersonType::action, "action"},
    {PersonType::healer, "healer"},
    {PersonType::dig, "dig"},
}};

}  // namespace

std::string PersonTypeName(PersonType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return std::string(name);
    return std::to_string(static_cast<int>(type));
}

std::optional<PersonType> PersonTypeFromName(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

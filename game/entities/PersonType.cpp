/*
 * Converts actor types to names and back through one table, so both directions agree.
 */
#include "game/entities/PersonType.h"

#include "engine/core/EnumNames.h"

namespace {

// A new enumerator needs a row here and a higher count than 13; without its row it reads as a
// number.
constexpr EnumNames<PersonType, 13> Names{{{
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
}}};

}  // namespace

std::string PersonTypeName(PersonType type) { return Names.NameOrNumber(type); }

std::optional<PersonType> PersonTypeFromName(std::string_view name) { return Names.ValueOf(name); }

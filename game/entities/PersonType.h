#pragma once
// What an actor is; an actor may be several (a fishing spot is `environment` and `fishing`).
// Stored in definitions: never renumber.

#include <optional>
#include <string>
#include <string_view>

enum class PersonType {
    hero = 0,
    monster = 1,
    miniboss = 2,
    epicboss = 3,
    environment = 4,
    fishing = 5,
    tree = 6,
    stone = 7,
    animal = 8,
    lamp = 9,
    action = 10,
    healer = 11,
    dig = 12,
};

// "hero", "monster", ...; a value outside the enumeration reads as its number.
std::string PersonTypeName(PersonType type);
std::optional<PersonType> PersonTypeFromName(std::string_view name);

/*
 * Turns a definition's types into names, keeping their order, and answers every recipe request
 * with an exception.
 */
#include "game/entities/PersonData.h"

#include <stdexcept>

std::vector<std::string> PersonData::GetTypes() const {
    std::vector<std::string> names;
    names.reserve(type.size());
    for (PersonType t : type) names.push_back(PersonTypeName(t));
    return names;
}

const std::vector<ItemCount>& PersonData::GetRecipe() const {
    throw std::logic_error("not implemented");
}

#pragma once
// Binds the static handles of ItemConst and PersonConst to the loaded definitions, once at
// start-up. Each handle takes the first definition, in loading order, whose asset name contains
// the handle's name (case-sensitive); a handle without a match keeps the value it had.

#include <memory>
#include <vector>

class ItemData;
class PersonData;

class ConstantsFiller {
public:
    static void CreateItemsConstants(const std::vector<std::unique_ptr<ItemData>>& items);
    static void CreatePersonsConstants(const std::vector<std::unique_ptr<PersonData>>& persons);
    // Empties every handle of both lists (before definitions that they name go away).
    static void ClearConstants();
};

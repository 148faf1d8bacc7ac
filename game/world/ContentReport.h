#pragma once
// What reading and checking the authored content found: every fault at once, and the constant
// handles that no definition binds yet (allowed: content of zones still to come).

#include <string>
#include <vector>

#include "game/world/ContentProblem.h"

struct ContentReport {
    int items = 0;
    int persons = 0;
    std::vector<ContentProblem> errors;
    std::vector<std::string> unboundItemHandles;
    std::vector<std::string> unboundPersonHandles;

    bool Ok() const { return errors.empty(); }
};

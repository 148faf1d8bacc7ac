#pragma once
// The colours of the crafting screens and the recipe guide: what can be made (or a row that is
// covered) is green, a missing row red, a craft button that cannot be pressed grey.

#include "engine/core/Math.h"

struct CraftColors {
    static constexpr Color Ready() { return {0.42f, 0.9f, 0.42f, 1}; }
    static constexpr Color Missing() { return {1, 0.36f, 0.32f, 1}; }
    static constexpr Color Disabled() { return {0.55f, 0.55f, 0.58f, 1}; }
};

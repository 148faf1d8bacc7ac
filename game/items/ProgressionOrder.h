#pragma once
// The order in which the recipe guide leads a player through the weapons, tools and armour of
// the first two zones: each step is the next thing worth making. The guide attaches the first
// step the hero does not yet own in an equal or later tier; the crafting window lists these
// kinds first in each zone.

#include <span>
#include <string_view>

class ItemData;

struct ProgressionStep {
    std::string_view name;  // the handle's name
    const ItemData* const* handle;
};

// The 53 steps, as ItemConst handles (read them after the constants are bound).
std::span<const ProgressionStep> ProgressionOrder();

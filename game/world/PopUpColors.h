#pragma once
// The colours of the floating texts, so that a glance tells what a number means: what the hero
// dealt, what the hero took, what it gained, and what others did to each other.

#include "engine/core/Math.h"

struct PopUpColors {
    // Damage the hero (or one of its shots) dealt.
    static constexpr Color DamageDealt() { return {1, 0.82f, 0.2f, 1}; }
    // Damage the hero took.
    static constexpr Color DamageTaken() { return {1, 0.27f, 0.22f, 1}; }
    // Damage between others.
    static constexpr Color Damage() { return Color::White(); }
    // Health and items the hero gained.
    static constexpr Color Gain() { return {0.45f, 1, 0.4f, 1}; }
};

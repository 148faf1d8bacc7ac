#pragma once
// A step of keyboard or game-pad focus: the arrow keys, the d-pad or a push of the stick.

#include "engine/core/Math.h"

enum class FocusDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

// The direction on the screen (y up).
inline Vector2 FocusStep(FocusDirection direction) {
    switch (direction) {
        case FocusDirection::Up: return {0, 1};
        case FocusDirection::Down: return {0, -1};
        case FocusDirection::Left: return {-1, 0};
        case FocusDirection::Right: return {1, 0};
    }
    return {};
}

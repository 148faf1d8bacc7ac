#pragma once
// Where the console and the bot put the finger to drag the joystick: down at the screen's
// centre, then `pixels` toward the wished direction (screen pixels, y up).

#include "engine/core/Math.h"
#include "engine/ui/Screen.h"

inline Vector2 JoystickFingerDown() {
    const Vector2Int size = Screen::Size();
    return {static_cast<float>(size.x) / 2.f, static_cast<float>(size.y) / 2.f};
}

inline Vector2 JoystickFingerAt(Vector2 dir, float pixels) {
    const Vector2 centre = JoystickFingerDown();
    return {centre.x + dir.x * pixels, centre.y + dir.y * pixels};
}

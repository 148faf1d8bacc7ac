#pragma once
// One thing fed into the input between frames, in a form that can be written down and fed again:
// a recording of a run is the list of these per frame (with the frame's length and the seed), and
// replaying it feeds them back into a fresh run.

#include "engine/core/Math.h"

struct InputEvent {
    // Values are stored in recordings: append new kinds, never renumber.
    enum class Kind {
        Key = 0,            // code: key code; down
        MouseButton = 1,    // code: button; down
        MousePosition = 2,  // value: screen pixels, y up
        Scroll = 3,         // value: wheel steps
        TouchDown = 4,      // code: finger id; value: position
        TouchMove = 5,
        TouchUp = 6,
        TouchCancel = 7,
        Stick = 8,          // value: left stick
        PadConnected = 9,   // down: connected
        Reset = 10,         // everything released (focus lost)
    };
    Kind kind = Kind::Key;
    int code = 0;
    bool down = false;
    Vector2 value;
    bool operator==(const InputEvent&) const = default;
};

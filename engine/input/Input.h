#pragma once
// What the player does, read by game code once per frame. The platform layer (SDL events in a
// window, console commands headless) feeds InputState between frames; the engine calls
// BeginFrame at the start of each frame so that "down this frame" and "up this frame" last one
// frame. The left mouse button acts as one finger (id 0) when there is no real touch.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin at the bottom-left (y up)
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Key names: "a".."z", "0".."9" (top row), "up", "down", "left", "right", "space", "return",
// "escape", "tab", "backspace", "left shift", "f1".."f12", "`" (the console key).
enum class KeyCode : int;  // engine/input/KeyCode.h: the codes and their names; game code uses names

class Input {
public:
    // Keys by name (see above); unknown names throw std::invalid_argument("unknown key NAME").
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool AnyKeyDown();

    // Rebindable actions by name (see KeyBindings): whether the action's key is held, or went
    // down this frame. Unknown actions throw std::invalid_argument("unknown action NAME").
    static bool GetAction(std::string_view action);
    static bool GetActionDown(std::string_view action);

    // "Horizontal" and "Vertical": -1, 0 or 1 from arrows and WASD, or the left stick of a game
    // pad (dead zone 0.2, values in -1..1). Unknown axis names throw std::invalid_argument.
    static float GetAxisRaw(std::string_view axis);
    static float GetAxis(std::string_view axis);  // same values here: the game reads raw axes

    // Mouse: button 0 left, 1 right, 2 middle. Position in screen pixels, y up from the bottom.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();  // wheel steps this frame, y positive away from the user

    // Fingers this frame: real touches, or the left mouse button as finger 0.
    static int TouchCount();
    static Touch GetTouch(int index);  // throws std::out_of_range for a bad index
    static bool TouchSupported();

    // Whether the pointer (mouse or the first finger) is over a user-interface element that
    // catches it; the user interface installs the query.
    static bool IsPointerOverUi();
    // The same question for any screen point (one finger among several).
    static bool IsScreenPointOverUi(Vector2 screenPoint);
    static void SetPointerOverUiQuery(std::function<bool(Vector2 screenPoint)> query);

    // Game-pad rumble: strength 0..1 for a duration; nothing happens without a pad.
    static void Rumble(float strength, float seconds);
    static bool HasGamepad();
};

#pragma once
// What the player is doing right now, fed between frames by whatever stands for the platform: the
// window's event translator (SdlInput), console commands in a headless run, or a test. Input's
// static getters read the current InputState, and see each feed at once. The engine calls
// BeginFrame once per frame, after the frame's game code has read the input and before the next
// frame's events are fed (at the end of its Step), so that "down this frame", "up this frame",
// scroll and finger deltas cover exactly one frame.
//
// Fingers: real touches keep their platform finger ids. While no real touch is active the left
// mouse button acts as finger 0: pressing begins it, moving the held mouse moves it, releasing
// ends it. A finger reads Began until the next BeginFrame, then Moved or Stationary, then Ended
// (or Canceled) for one frame before it is dropped. A finger that goes down and up with no
// BeginFrame between reads Began, then Ended the frame after, so that a quick tap is never lost.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

class InputState {
public:
    InputState() = default;
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // The state Input reads: the one made current last, else a process-wide default, so that
    // Input can be read (all idle) before anything is wired.
    static InputState& Current();
    void MakeCurrent();

    // --- feeding (between frames) ---
    // Unknown key names throw std::invalid_argument("unknown key NAME").
    void SetKey(std::string_view name, bool down);
    void SetKey(KeyCode key, bool down);
    // Buttons 0 left, 1 right, 2 middle; others throw std::invalid_argument.
    void SetMouseButton(int button, bool down);
    void SetMousePosition(Vector2 screenYUp);  // pixels, origin at the bottom-left
    void AddScroll(Vector2 steps);
    void TouchDown(int fingerId, Vector2 screenYUp);
    void TouchMove(int fingerId, Vector2 screenYUp);
    void TouchUp(int fingerId, Vector2 screenYUp);
    void TouchCancel(int fingerId, Vector2 screenYUp);
    void SetGamepadStick(Vector2 value);  // left stick, each part -1..1, y up
    void SetGamepadConnected(bool connected);
    // Where a rumble goes when a pad is connected (the window's pad); none headless.
    void SetRumbleSink(std::function<void(float strength, float seconds)> sink);

    // Feeds one recorded event (the same as the call it stands for).
    void Apply(const InputEvent& event);
    // Raised after every feeding call above and after Reset, with what was fed (recordings
    // listen here).
    CallbackList<const InputEvent&> onFed;

    // A new frame of input: clears the this-frame flags and deltas, turns Began into
    // Stationary (Moved once it moves), drops fingers that ended or were cancelled.
    void BeginFrame();
    // Everything released and forgotten (focus lost, a test starting over). Keeps the rumble
    // sink and whether a pad is connected.
    void Reset();

    // --- reading ---
    bool Key(KeyCode key) const;
    bool KeyDown(KeyCode key) const;
    bool KeyUp(KeyCode key) const;
    bool AnyKeyDown() const;
    // The first key (in KeyCode order) that went down this frame, if any: what a key prompt takes.
    std::optional<KeyCode> FirstKeyDown() const;
    // A bindable pad button went down (the window's pad feeds it beside the key it presses): what
    // a pad prompt takes. Lasts the frame, like a key's down.
    void PressPadButton(PadButton button) { _padButtonDown = button; }
    std::optional<PadButton> PadButtonDown() const { return _padButtonDown; }

    // The player's keys: the movement axes read them beside the arrows. Kept across Reset.
    KeyBindings& Bindings() { return _bindings; }
    const KeyBindings& Bindings() const { return _bindings; }

    bool MouseButton(int button) const;
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    Vector2 MousePosition() const { return _mousePosition; }
    Vector2 ScrollDelta() const { return _scroll; }

    // "Horizontal" or "Vertical"; other names throw std::invalid_argument.
    float AxisRaw(std::string_view axis) const;
    static constexpr float StickDeadZone = 0.2f;

    // Fingers of this frame in the order they went down: the real ones, or the mouse finger.
    const std::vector<Touch>& Touches() const;

    bool GamepadConnected() const { return _gamepadConnected; }
    Vector2 GamepadStick() const { return _stick; }
    // Sends a rumble to the pad, if one is connected; strength is clamped to 0..1.
    void Rumble(float strength, float seconds);
    struct RumbleRequest {
        float strength = 0;
        float seconds = 0;
    };
    // The last rumble asked for while a pad was connected (headless runs and tests read it).
    RumbleRequest LastRumble() const { return _lastRumble; }

private:
    void FeedButton(int button, bool down);
    void FeedTouchDown(int fingerId, Vector2 screenYUp);

    struct KeyFlags {
        bool held = false;
        bool down = false;  // went down this frame
        bool up = false;    // went up this frame
    };
    // One finger as reported, plus an end that arrived in the frame it began: the Began frame is
    // reported first and the end the frame after.
    struct Finger {
        Touch touch;
        bool endPending = false;
        TouchPhase endPhase = TouchPhase::Ended;
    };

    static void Press(KeyFlags& flags, bool down);
    static bool Finished(const Finger& finger);
    static void MoveFinger(Finger& finger, Vector2 position);
    static void EndFinger(Finger& finger, Vector2 position, TouchPhase phase);
    static bool AdvanceFinger(Finger& finger);  // false when the finger is dropped
    Finger* FindFinger(int fingerId);
    void EndTouch(int fingerId, Vector2 position, TouchPhase phase);

    KeyBindings _bindings;
    std::optional<PadButton> _padButtonDown;
    std::array<KeyFlags, KeyCodeCount> _keys{};
    std::array<KeyFlags, 3> _mouseButtons{};
    Vector2 _mousePosition;
    Vector2 _scroll;
    std::vector<Finger> _fingers;  // real fingers, in the order they went down
    // The left mouse button as finger 0, while held and for the frame after its release.
    bool _mouseFingerActive = false;
    Finger _mouseFinger;
    mutable std::vector<Touch> _reported;  // what Touches() hands out
    Vector2 _stick;
    bool _gamepadConnected = false;
    std::function<void(float, float)> _rumbleSink;
    RumbleRequest _lastRumble;
    static inline InputState* _current = nullptr;
};

/*
 * Turns fed events into held flags, one-frame edges and finger phases, and answers the readers
 * from them. The feeding functions here change the state first and raise onFed last, so a listener
 * already sees the result. Apply sends a recorded event through those same functions, which means
 * a replay raises onFed again. BeginFrame raises nothing: whoever replays must call it at the same
 * points between events. Real fingers and the mouse finger share MoveFinger, EndFinger and
 * AdvanceFinger, so their phases follow the same rules.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

namespace {
// Built on first use, so a static initializer elsewhere can already read input.
InputState& DefaultState() {
    static InputState state;
    return state;
}

// Must run before a button indexes _mouseButtons, because operator[] does not check the range.
void CheckButton(int button) {
    if (button < 0 || button > 2) throw std::invalid_argument("invalid mouse button " + std::to_string(button));
}

// Pressing one of two opposite keys gives its direction; both or neither give 0.
float KeyPair(const InputState& state, KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB) {
    // An arrow and the bound key held together count once, so the result stays within -1..1.
    const bool negative = state.Key(negA) || state.Key(negB);
    const bool positive = state.Key(posA) || state.Key(posB);
    return static_cast<float>(positive) - static_cast<float>(negative);
}
}  // namespace

InputState::~InputState() {
    // Only the current state clears the pointer; destroying another one leaves the current one in
    // place.
    if (_current == this) _current = nullptr;
}

InputState& InputState::Current() { return _current ? *_current : DefaultState(); }

void InputState::MakeCurrent() { _current = this; }

// --- keys and buttons ---

void InputState::Press(KeyFlags& flags, bool down) {
    if (flags.held == down) return;  // repeats and stray releases change nothing
    flags.held = down;
    // The flags add up within a frame: a press and release before the next BeginFrame leaves held
    // false with both down and up true, so KeyDown still sees the tap.
    if (down)
        flags.down = true;
    else
        flags.up = true;
}

void InputState::SetKey(std::string_view name, bool down) {
    const auto key = KeyCodeFromName(name);
    if (!key) throw std::invalid_argument("unknown key " + std::string(name));
    SetKey(*key, down);
}

void InputState::SetKey(KeyCode key, bool down) {
    const int i = static_cast<int>(key);
    // Apply casts a recorded integer straight to KeyCode, so the range is checked here before it
    // becomes an index.
    if (i < 0 || i >= KeyCodeCount) throw std::invalid_argument("unknown key code " + std::to_string(i));
    Press(_keys[i], down);
    // Raised for repeats too, even though Press ignored them; feeding them again is just as
    // harmless.
    onFed.Invoke({InputEvent::Kind::Key, i, down, {}});
}

void InputState::SetMouseButton(int button, bool down) {
    CheckButton(button);
    FeedButton(button, down);
    onFed.Invoke({InputEvent::Kind::MouseButton, button, down, {}});
}

void InputState::FeedButton(int button, bool down) {
    // Read before Press overwrites it: comparing it with down tells a real change from a repeat,
    // which must not restart the finger.
    const bool wasHeld = _mouseButtons[button].held;
    Press(_mouseButtons[button], down);
    if (button != 0 || wasHeld == down) return;
    if (down) {
        // A real touch owns finger 0's role while it lasts.
        if (!_fingers.empty()) return;
        // A fresh Finger clears the delta and any end left over from the previous press.
        _mouseFinger = Finger{};
        _mouseFinger.touch.fingerId = 0;
        _mouseFinger.touch.position = _mousePosition;
        _mouseFinger.touch.phase = TouchPhase::Began;
        _mouseFingerActive = true;
    } else if (_mouseFingerActive) {
        // The finger stays active after this so that its end can be reported; AdvanceFinger drops
        // it later. A press made while a real touch was listed began no finger, so its release has
        // nothing to end.
        EndFinger(_mouseFinger, _mousePosition, TouchPhase::Ended);
    }
}

void InputState::SetMousePosition(Vector2 screenYUp) {
    _mousePosition = screenYUp;
    // After the release MoveFinger ignores the finger, so a hovering mouse does not drag it along.
    if (_mouseFingerActive) MoveFinger(_mouseFinger, screenYUp);
    onFed.Invoke({InputEvent::Kind::MousePosition, 0, false, screenYUp});
}

void InputState::AddScroll(Vector2 steps) {
    // Several wheel events in one frame add up: steps of 1 and 2 read as 3.
    _scroll += steps;
    onFed.Invoke({InputEvent::Kind::Scroll, 0, false, steps});
}

bool InputState::Key(KeyCode key) const { return _keys.at(static_cast<int>(key)).held; }
bool InputState::KeyDown(KeyCode key) const { return _keys.at(static_cast<int>(key)).down; }
bool InputState::KeyUp(KeyCode key) const { return _keys.at(static_cast<int>(key)).up; }

bool InputState::AnyKeyDown() const {
    const auto down = [](const KeyFlags& f) { return f.down; };
    return std::any_of(_keys.begin(), _keys.end(), down) ||
           std::any_of(_mouseButtons.begin(), _mouseButtons.end(), down);
}

std::optional<KeyCode> InputState::FirstKeyDown() const {
    for (int i = 0; i < KeyCodeCount; ++i)
        if (_keys[static_cast<std::size_t>(i)].down) return static_cast<KeyCode>(i);
    return std::nullopt;
}

bool InputState::MouseButton(int button) const {
    CheckButton(button);
    return _mouseButtons[button].held;
}
bool InputState::MouseButtonDown(int button) const {
    CheckButton(button);
    return _mouseButtons[button].down;
}
bool InputState::MouseButtonUp(int button) const {
    CheckButton(button);
    return _mouseButtons[button].up;
}

// --- fingers ---

bool InputState::Finished(const Finger& finger) {
    // A pending end counts as finished although the phase still reads Began, so later moves and a
    // second end are ignored.
    return finger.endPending || finger.touch.phase == TouchPhase::Ended || finger.touch.phase == TouchPhase::Canceled;
}

void InputState::MoveFinger(Finger& finger, Vector2 position) {
    if (Finished(finger)) return;
    Touch& t = finger.touch;
    // Sums all moves of the frame, and needs the old position: x going 10, 13, 15 gives a delta of
    // 3 + 2 = 5.
    t.deltaPosition += position - t.position;
    t.position = position;
    // A finger reads Began for its whole first frame, wherever it went in it.
    if (t.phase != TouchPhase::Began && !(t.deltaPosition == Vector2{})) t.phase = TouchPhase::Moved;
}

void InputState::EndFinger(Finger& finger, Vector2 position, TouchPhase phase) {
    if (Finished(finger)) return;
    // Comes before the phase change, since MoveFinger skips a finished finger and the last stretch
    // of movement would be lost.
    MoveFinger(finger, position);
    if (finger.touch.phase == TouchPhase::Began) {
        finger.endPending = true;
        finger.endPhase = phase;
    } else {
        finger.touch.phase = phase;
    }
}

// Steps a finger into the next frame. A tap begun and ended in one frame goes Began, then Ended at
// the first call, and is dropped at the second.
bool InputState::AdvanceFinger(Finger& finger) {
    Touch& t = finger.touch;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return false;
    // Cleared before a pending end is shown, so a tap's movement is reported with Began and not
    // again with Ended.
    t.deltaPosition = {};
    if (finger.endPending) {
        finger.endPending = false;
        t.phase = finger.endPhase;
    } else {
        t.phase = TouchPhase::Stationary;
    }
    return true;
}

// The pointer is good only until _fingers next grows or shrinks.
InputState::Finger* InputState::FindFinger(int fingerId) {
    for (Finger& f : _fingers)
        if (f.touch.fingerId == fingerId) return &f;
    return nullptr;
}

void InputState::TouchDown(int fingerId, Vector2 screenYUp) {
    FeedTouchDown(fingerId, screenYUp);
    onFed.Invoke({InputEvent::Kind::TouchDown, fingerId, true, screenYUp});
}

void InputState::FeedTouchDown(int fingerId, Vector2 screenYUp) {
    if (Finger* existing = FindFinger(fingerId)) {
        if (!Finished(*existing)) {
            MoveFinger(*existing, screenYUp);  // a second "down" for a finger already on the glass
            return;
        }
        // The platform may reuse an id before BeginFrame has dropped the ended finger. Removing
        // the old entry keeps ids unique, and the new finger joins at the end of the order.
        std::erase_if(_fingers, [fingerId](const Finger& f) { return f.touch.fingerId == fingerId; });
    }
    Finger f;
    f.touch.fingerId = fingerId;
    f.touch.position = screenYUp;
    f.touch.phase = TouchPhase::Began;
    _fingers.push_back(f);
}

void InputState::TouchMove(int fingerId, Vector2 screenYUp) {
    // A move for an unknown id changes nothing but is still passed to onFed.
    if (Finger* f = FindFinger(fingerId)) MoveFinger(*f, screenYUp);
    onFed.Invoke({InputEvent::Kind::TouchMove, fingerId, true, screenYUp});
}

void InputState::EndTouch(int fingerId, Vector2 position, TouchPhase phase) {
    if (Finger* f = FindFinger(fingerId)) EndFinger(*f, position, phase);
}

void InputState::TouchUp(int fingerId, Vector2 screenYUp) {
    EndTouch(fingerId, screenYUp, TouchPhase::Ended);
    onFed.Invoke({InputEvent::Kind::TouchUp, fingerId, false, screenYUp});
}

void InputState::TouchCancel(int fingerId, Vector2 screenYUp) {
    EndTouch(fingerId, screenYUp, TouchPhase::Canceled);
    onFed.Invoke({InputEvent::Kind::TouchCancel, fingerId, false, screenYUp});
}

// Refills one shared buffer, so the next call overwrites what an earlier reference shows; copy the
// touches to keep them. Any real finger, even one in its Ended frame, hides the mouse finger,
// which is still tracked meanwhile.
const std::vector<Touch>& InputState::Touches() const {
    _reported.clear();
    if (!_fingers.empty()) {
        for (const Finger& f : _fingers) _reported.push_back(f.touch);
    } else if (_mouseFingerActive) {
        _reported.push_back(_mouseFinger.touch);
    }
    return _reported;
}

// --- axes and the pad ---

float InputState::AxisRaw(std::string_view axis) const {
    float keys = 0, stick = 0;
    if (axis == "Horizontal") {
        // KeyOf throws for an unknown name, but the KeyBindings constructor defines all four
        // movement actions.
        keys = KeyPair(*this, KeyCode::LeftArrow, _bindings.KeyOf("move_left"), KeyCode::RightArrow, _bindings.KeyOf("move_right"));
        stick = _stick.x;
    } else if (axis == "Vertical") {
        keys = KeyPair(*this, KeyCode::DownArrow, _bindings.KeyOf("move_down"), KeyCode::UpArrow, _bindings.KeyOf("move_up"));
        stick = _stick.y;
    } else {
        throw std::invalid_argument("unknown axis " + std::string(axis));
    }
    // Beyond the dead zone the stick wins over the keys, and its value is not rescaled: 0.5 gives
    // 0.5 even with the opposite key held, while 0.2 exactly still leaves the keys in charge.
    if (_gamepadConnected && std::fabs(stick) > StickDeadZone) return Mathf::Clamp(stick, -1.f, 1.f);
    return keys;
}

void InputState::SetGamepadStick(Vector2 value) {
    _stick = value;
    onFed.Invoke({InputEvent::Kind::Stick, 0, false, value});
}

void InputState::SetGamepadConnected(bool connected) {
    _gamepadConnected = connected;
    // A tilt left from the old pad would otherwise count again on reconnecting.
    if (!connected) _stick = {};
    onFed.Invoke({InputEvent::Kind::PadConnected, 0, connected, {}});
}

void InputState::SetRumbleSink(std::function<void(float, float)> sink) { _rumbleSink = std::move(sink); }

void InputState::Rumble(float strength, float seconds) {
    if (!_gamepadConnected || seconds <= 0) return;
    // Stored even without a sink. The sink gets the clamped strength, so 1.5 arrives as 1.
    _lastRumble = {Mathf::Clamp01(strength), seconds};
    if (_rumbleSink) _rumbleSink(_lastRumble.strength, _lastRumble.seconds);
}

// --- frames ---

void InputState::BeginFrame() {
    // Only the edges are cleared; held lasts until a release or Reset.
    for (KeyFlags& k : _keys) k.down = k.up = false;
    _padButtonDown.reset();
    for (KeyFlags& b : _mouseButtons) b.down = b.up = false;
    _scroll = {};
    std::erase_if(_fingers, [](Finger& f) { return !AdvanceFinger(f); });
    if (_mouseFingerActive) _mouseFingerActive = AdvanceFinger(_mouseFinger);
}

void InputState::Reset() {
    // Held keys are dropped without an up flag, so KeyUp does not report them, and a release
    // arriving later is ignored by Press as a stray.
    _keys = {};
    _mouseButtons = {};
    _scroll = {};
    _fingers.clear();
    _mouseFingerActive = false;
    _mouseFinger = Finger{};
    _reported.clear();
    _stick = {};
    _lastRumble = {};
    onFed.Invoke({InputEvent::Kind::Reset, 0, false, {}});
}

void InputState::Apply(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    // Each case returns, so the throw below is reached only by a number outside the enum, as a
    // recording could contain.
    switch (e.kind) {
        case Kind::Key: SetKey(static_cast<KeyCode>(e.code), e.down); return;
        case Kind::MouseButton: SetMouseButton(e.code, e.down); return;
        case Kind::MousePosition: SetMousePosition(e.value); return;
        case Kind::Scroll: AddScroll(e.value); return;
        case Kind::TouchDown: TouchDown(e.code, e.value); return;
        case Kind::TouchMove: TouchMove(e.code, e.value); return;
        case Kind::TouchUp: TouchUp(e.code, e.value); return;
        case Kind::TouchCancel: TouchCancel(e.code, e.value); return;
        case Kind::Stick: SetGamepadStick(e.value); return;
        case Kind::PadConnected: SetGamepadConnected(e.down); return;
        case Kind::Reset: Reset(); return;
    }
    throw std::invalid_argument("unknown input event kind " + std::to_string(static_cast<int>(e.kind)));
}

/*
 * Answers input queries from whatever InputState::Current() returns at the time of the call,
 * keeping no key, mouse or touch state here. Key names are first resolved to key codes, and
 * actions to keys through the state's bindings. The one thing held here is the callback that tells
 * whether a screen point is over the UI.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace {
// An unknown name throws instead of reading as a key that is not pressed, so a misspelling shows
// at the first query.
KeyCode KeyByName(std::string_view name) {
    const auto key = KeyCodeFromName(name);
    if (!key) throw std::invalid_argument("unknown key " + std::string(name));
    return *key;
}

// A static inside the function is built on first use, so a query can be set even while other
// statics are still being initialised.
std::function<bool(Vector2)>& PointerOverUiQuery() {
    static std::function<bool(Vector2)> query;
    return query;
}
}  // namespace

bool Input::GetKey(std::string_view name) { return InputState::Current().Key(KeyByName(name)); }
bool Input::GetKeyDown(std::string_view name) { return InputState::Current().KeyDown(KeyByName(name)); }
bool Input::GetKeyUp(std::string_view name) { return InputState::Current().KeyUp(KeyByName(name)); }
bool Input::AnyKeyDown() { return InputState::Current().AnyKeyDown(); }

float Input::GetAxisRaw(std::string_view axis) { return InputState::Current().AxisRaw(axis); }
// Gives the same value as GetAxisRaw; no smoothing is added here.
float Input::GetAxis(std::string_view axis) { return GetAxisRaw(axis); }

bool Input::GetMouseButton(int button) { return InputState::Current().MouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return InputState::Current().MouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return InputState::Current().MouseButtonUp(button); }
Vector2 Input::MousePosition() { return InputState::Current().MousePosition(); }
Vector2 Input::MouseScrollDelta() { return InputState::Current().ScrollDelta(); }

int Input::TouchCount() { return static_cast<int>(InputState::Current().Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = InputState::Current().Touches();
    // Valid indexes run from 0 to TouchCount() - 1, so with no touches even index 0 throws.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("touch index " + std::to_string(index) + " out of range");
    return touches[index];
}

// Desktop play goes through the mouse-as-finger when the screen reports no touches, so the
// finger queries always answer.
bool Input::TouchSupported() { return true; }

bool Input::IsPointerOverUi() {
    const auto& touches = InputState::Current().Touches();
    // The first touch takes precedence over the mouse position, which counts only when there are
    // no touches.
    return IsScreenPointOverUi(touches.empty() ? InputState::Current().MousePosition() : touches.front().position);
}

bool Input::IsScreenPointOverUi(Vector2 screenPoint) {
    const auto& query = PointerOverUiQuery();
    // Until a query is set, or after an empty one is set, no point counts as over the UI.
    return query && query(screenPoint);
}

void Input::SetPointerOverUiQuery(std::function<bool(Vector2 screenPoint)> query) {
    PointerOverUiQuery() = std::move(query);
}

bool Input::GetAction(std::string_view action) {
    const InputState& state = InputState::Current();
    return state.Key(state.Bindings().KeyOf(action));
}

bool Input::GetActionDown(std::string_view action) {
    const InputState& state = InputState::Current();
    return state.KeyDown(state.Bindings().KeyOf(action));
}

void Input::Rumble(float strength, float seconds) { InputState::Current().Rumble(strength, seconds); }
bool Input::HasGamepad() { return InputState::Current().GamepadConnected(); }

/*
 * Keeps two small tables, actions with their keys and pad actions with their buttons, and searches
 * them in order by name, key or button. Define and Bind both test Reserved and ActionOf before
 * storing a key, but Define throws on a conflict while Bind returns a message and leaves the table
 * alone. onChanged reports keys only: BindPad changes a button without raising it.
 */
#include "engine/input/KeyBindings.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Must follow the order of PadButton, because the index is cast to the enum and back.
constexpr std::string_view PadButtonNames[] = {"a", "b", "x", "y", "back", "start", "left_shoulder", "right_shoulder"};
}  // namespace

std::string_view PadButtonName(PadButton button) {
    const auto i = static_cast<std::size_t>(button);
    // Count and other values outside the table give an empty name, which BindPad takes to mean an
    // invalid button.
    return i < std::size(PadButtonNames) ? PadButtonNames[i] : std::string_view{};
}

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(PadButtonNames); ++i)
        if (PadButtonNames[i] == name) return static_cast<PadButton>(i);
    return std::nullopt;
}

KeyBindings::KeyBindings() {
    // InputState::AxisRaw looks up these four names; renaming one here would make it throw.
    Define("move_up", "Move up", KeyCode::W);
    Define("move_down", "Move down", KeyCode::S);
    Define("move_left", "Move left", KeyCode::A);
    Define("move_right", "Move right", KeyCode::D);
    // The last two fields are the default and the current button. Escape and Return are reserved
    // for ordinary actions, but the keys of pad actions are not held to that list.
    _padActions = {{"pad_space", "Pad: Space", KeyCode::Space, PadButton::A, PadButton::A},
                   {"pad_back", "Pad: Escape", KeyCode::Escape, PadButton::B, PadButton::B},
                   {"pad_enter", "Pad: Enter", KeyCode::Return, PadButton::Start, PadButton::Start}};
}

const KeyBindings::PadAction* KeyBindings::FindPad(std::string_view name) const {
    for (const PadAction& action : _padActions)
        if (action.name == name) return &action;
    return nullptr;
}

std::optional<KeyCode> KeyBindings::KeyOfPadButton(PadButton button) const {
    for (const PadAction& action : _padActions)
        if (action.button == button) return action.key;
    return std::nullopt;
}

KeyBindings::BindResult KeyBindings::BindPad(std::string_view name, PadButton button) {
    auto found = std::find_if(_padActions.begin(), _padActions.end(), [name](const PadAction& a) { return a.name == name; });
    if (found == _padActions.end()) return {false, "No pad action " + std::string(name)};
    const std::string buttonName(PadButtonName(button));
    if (buttonName.empty()) return {false, "No such pad button"};
    // The action itself is skipped, so giving it the button it already has succeeds. With the
    // defaults, moving pad_back to A is refused until pad_space has been given another button.
    for (const PadAction& other : _padActions)
        if (&other != &*found && other.button == button)
            return {false, "The pad button " + buttonName + " is already bound to " + other.label};
    found->button = button;
    return {true, ""};
}

bool KeyBindings::Reserved(KeyCode key) {
    switch (key) {
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
    case KeyCode::LeftArrow:
    case KeyCode::RightArrow:
    case KeyCode::Escape:
    case KeyCode::Return:
    case KeyCode::BackQuote:
    case KeyCode::F12:
    // Count is no real key, so it is refused along with the reserved ones.
    case KeyCode::Count: return true;
    default: return false;
    }
}

void KeyBindings::Define(const std::string& name, const std::string& label, KeyCode defaultKey) {
    // Comes before the key checks, so defining a name again does not throw, even if its default
    // key has since gone to another action.
    if (FindMutable(name)) return;
    if (Reserved(defaultKey)) throw std::invalid_argument("action " + name + ": the key is reserved");
    // Compares with the keys held now, including those the player has changed.
    if (const Action* holder = ActionOf(defaultKey))
        throw std::invalid_argument("action " + name + ": the key is already " + holder->name + "'s");
    // Growing the vector can move its elements, so pointers from Find or ActionOf must not be kept
    // across a Define.
    _actions.push_back({name, label, defaultKey, defaultKey});
}

const KeyBindings::Action* KeyBindings::Find(std::string_view name) const {
    const auto found = std::find_if(_actions.begin(), _actions.end(), [name](const Action& a) { return a.name == name; });
    return found == _actions.end() ? nullptr : &*found;
}

// The cast is sound because this function is not const, so the actions it finds are not const
// either.
KeyBindings::Action* KeyBindings::FindMutable(std::string_view name) { return const_cast<Action*>(Find(name)); }

KeyCode KeyBindings::KeyOf(std::string_view name) const {
    const Action* action = Find(name);
    if (!action) throw std::invalid_argument("unknown action " + std::string(name));
    return action->key;
}

const KeyBindings::Action* KeyBindings::ActionOf(KeyCode key) const {
    const auto found = std::find_if(_actions.begin(), _actions.end(), [key](const Action& a) { return a.key == key; });
    return found == _actions.end() ? nullptr : &*found;
}

KeyBindings::BindResult KeyBindings::Bind(std::string_view name, KeyCode key) {
    Action* action = FindMutable(name);
    if (!action) return {false, "No action " + std::string(name)};
    const std::string keyName(KeyName(key));
    if (Reserved(key)) return {false, "The key " + keyName + " cannot be bound"};
    // An action's own key passes this test and returns below as a success without raising
    // onChanged.
    if (const Action* holder = ActionOf(key); holder && holder != action)
        return {false, "The key " + keyName + " is already bound to " + holder->label};
    if (action->key == key) return {true, ""};
    // Stored before the call, so a listener that asks KeyOf gets the new key.
    action->key = key;
    onChanged.Invoke(*action);
    return {true, ""};
}

void KeyBindings::ResetToDefaults() {
    // Every key first, so that no default meets a key another action still holds.
    for (Action& action : _actions) action.key = action.defaultKey;
    for (PadAction& action : _padActions) action.button = action.defaultButton;
    // Raised once all keys and buttons are back, and for each action, including those whose key
    // did not change.
    for (const Action& action : _actions) onChanged.Invoke(action);
}

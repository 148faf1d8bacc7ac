#include "engine/input/KeyBindings.h"

#include <algorithm>
#include <stdexcept>

KeyBindings::KeyBindings() {
    Define("move_up", "Move up", KeyCode::W);
    Define("move_down", "Move down", KeyCode::S);
    Define("move_left", "Move left", KeyCode::A);
    Define("move_right", "Move right", KeyCode::D);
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
    case KeyCode::Count: return true;
    default: return false;
    }
}

void KeyBindings::Define(const std::string& name, const std::string& label, KeyCode defaultKey) {
    if (FindMutable(name)) return;
    if (Reserved(defaultKey)) throw std::invalid_argument("action " + name + ": the key is reserved");
    if (const Action* holder = ActionOf(defaultKey))
        throw std::invalid_argument("action " + name + ": the key is already " + holder->name + "'s");
    _actions.push_back({name, label, defaultKey, defaultKey});
}

const KeyBindings::Action* KeyBindings::Find(std::string_view name) const {
    const auto found = std::find_if(_actions.begin(), _actions.end(), [name](const Action& a) { return a.name == name; });
    return found == _actions.end() ? nullptr : &*found;
}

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
    if (const Action* holder = ActionOf(key); holder && holder != action)
        return {false, "The key " + keyName + " is already bound to " + holder->label};
    if (action->key == key) return {true, ""};
    action->key = key;
    onChanged.Invoke(*action);
    return {true, ""};
}

void KeyBindings::ResetToDefaults() {
    // Every key first, so that no default meets a key another action still holds.
    for (Action& action : _actions) action.key = action.defaultKey;
    for (const Action& action : _actions) onChanged.Invoke(action);
}

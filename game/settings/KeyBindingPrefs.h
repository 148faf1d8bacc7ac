#pragma once
// The player's keys in the preferences: action NAME's key is the text "bind_NAME" (a key name such
// as "i"). Keys that are missing, unknown or refused (held by another action) keep the default.

#include <string>

class KeyBindings;

class KeyBindingPrefs {
public:
    static std::string KeyOf(const std::string& action) { return "bind_" + action; }
    // Applies every stored key; returns how many were applied.
    static int Load(KeyBindings& bindings);
    // Stores the action's current key.
    static void Save(const KeyBindings& bindings, const std::string& action);
};

#pragma once
// The player's keys in the preferences: action NAME's key is the text "bind_NAME" (a key name such
// as "i"), pad action NAME's button the text "bindpad_NAME" ("y"). Keys and buttons that are
// missing, unknown or refused (held by another action) keep the default.

#include <string>

class KeyBindings;

class KeyBindingPrefs {
public:
    static std::string KeyOf(const std::string& action) { return "bind_" + action; }
    static std::string PadKeyOf(const std::string& padAction) { return "bindpad_" + padAction; }
    // Applies every stored key; returns how many were applied.
    static int Load(KeyBindings& bindings);
    // Stores the action's current key.
    static void Save(const KeyBindings& bindings, const std::string& action);
    static void SavePad(const KeyBindings& bindings, const std::string& padAction);
};

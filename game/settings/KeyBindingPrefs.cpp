/*
 * Turns stored key and pad button names into codes and binds them, and writes current bindings
 * back as names. Loading handles keys first and pad buttons second, and goes through each set
 * twice, because a bind can be refused while another action holds the key.
 */
#include "game/settings/KeyBindingPrefs.h"

#include "engine/core/Log.h"
#include "engine/input/KeyBindings.h"
#include "engine/platform/Preferences.h"

int KeyBindingPrefs::Load(KeyBindings& bindings) {
    int applied = 0;
    // Names first: binding one action may be refused until the action holding its key has moved.
    std::vector<std::string> names;
    for (const KeyBindings::Action& action : bindings.Actions()) names.push_back(action.name);
    // With A moving from i to k and B from k to m, the first pass refuses A and moves B; the
    // second then gives A its k.
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string& name : names) {
            const std::string stored = Prefs::GetString(KeyOf(name));
            if (stored.empty()) continue;
            const std::optional<KeyCode> key = KeyCodeFromName(stored);
            if (!key) {
                // Limited to the first pass, or the same warning would appear twice.
                if (pass == 0) Log::Warning("key binding " + name + ": unknown key \"" + stored + "\"");
                continue;
            }
            // Skips what is already in place, so a bind from the first pass is not counted again.
            if (bindings.KeyOf(name) == *key) continue;
            if (bindings.Bind(name, *key).bound) ++applied;
        }
    std::vector<std::string> padNames;
    for (const KeyBindings::PadAction& action : bindings.PadActions()) padNames.push_back(action.name);
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string& name : padNames) {
            const std::string stored = Prefs::GetString(PadKeyOf(name));
            const std::optional<PadButton> button = stored.empty() ? std::nullopt : PadButtonFromName(stored);
            if (!button || bindings.FindPad(name)->button == *button) continue;
            if (bindings.BindPad(name, *button).bound) ++applied;
        }
    return applied;
}

void KeyBindingPrefs::SavePad(const KeyBindings& bindings, const std::string& padAction) {
    // A pad action that is not found stores nothing.
    if (const KeyBindings::PadAction* action = bindings.FindPad(padAction))
        Prefs::SetString(PadKeyOf(padAction), std::string(PadButtonName(action->button)));
}

void KeyBindingPrefs::Save(const KeyBindings& bindings, const std::string& action) {
    Prefs::SetString(KeyOf(action), std::string(KeyName(bindings.KeyOf(action))));
}

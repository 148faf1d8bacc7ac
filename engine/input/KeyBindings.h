#pragma once
// The player's rebindable keys: each action has one key, which the player may change. The
// engine's own actions are the four movement directions, which the "Horizontal" and "Vertical"
// axes read beside the arrow keys; the game defines its own (the quick-switch slots).
//
// The game pad's face, shoulder and menu buttons are bound the same way: each pad action presses
// a key of the game (A presses Space, B Escape, Start Enter unless the player moves them), and a
// button serves one pad action at a time. The pad's cross stays on the arrows.
//
// A key serves one action at a time: binding a key that another action holds is refused with a
// message naming that action (the player frees it first), and so are the keys the game keeps for
// itself (the arrows, Escape, Enter, the console key and the screenshot key), which would
// otherwise leave the menus or the console out of reach.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/input/KeyCode.h"

enum class PadButton { A = 0, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Count };

// "a", "b", "x", "y", "back", "start", "left_shoulder", "right_shoulder".
std::string_view PadButtonName(PadButton button);
std::optional<PadButton> PadButtonFromName(std::string_view name);

class KeyBindings {
public:
    struct Action {
        std::string name;   // "move_up"
        std::string label;  // "Move up", what the settings show
        KeyCode defaultKey;
        KeyCode key;
    };
    struct PadAction {
        std::string name;   // "pad_confirm"
        std::string label;  // "Pad: Enter"
        KeyCode key;        // what the button presses
        PadButton defaultButton;
        PadButton button;
    };
    struct BindResult {
        bool bound = false;
        std::string message;  // why not, for the player; empty when bound
    };

    KeyBindings();

    // Adds an action with its default key; defining a name again keeps its current key. Throws
    // std::invalid_argument when the default key is reserved or held by another action.
    void Define(const std::string& name, const std::string& label, KeyCode defaultKey);

    const std::vector<Action>& Actions() const { return _actions; }
    const Action* Find(std::string_view name) const;
    // The action's key; throws std::invalid_argument("unknown action NAME") for an unknown name.
    KeyCode KeyOf(std::string_view name) const;
    // The action that holds `key`, or nullptr.
    const Action* ActionOf(KeyCode key) const;

    // Gives `key` to the action; refused (and nothing changes) for an unknown action, a reserved
    // key or a key held by another action. Binding the key an action already has succeeds.
    BindResult Bind(std::string_view name, KeyCode key);
    // Keys and pad buttons alike.
    void ResetToDefaults();

    const std::vector<PadAction>& PadActions() const { return _padActions; }
    const PadAction* FindPad(std::string_view name) const;
    // The key a pad button presses, if a pad action holds it.
    std::optional<KeyCode> KeyOfPadButton(PadButton button) const;
    // Gives `button` to the pad action; refused for an unknown action or a button another holds.
    BindResult BindPad(std::string_view name, PadButton button);

    static bool Reserved(KeyCode key);

    // After every change of a key, with the action that changed.
    CallbackList<const Action&> onChanged;

private:
    Action* FindMutable(std::string_view name);

    std::vector<Action> _actions;
    std::vector<PadAction> _padActions;
};

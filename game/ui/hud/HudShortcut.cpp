/*
 * Turns a key press into a press of the Button on the same object. Each shortcut defines the whole
 * action table in the current key bindings when it awakes, then checks its own action every frame.
 * The table's names are what the action field must match.
 */
#include "game/ui/hud/HudShortcut.h"

#include "engine/core/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyBindings.h"
#include "engine/ui/Button.h"
#include "game/ui/windows/UIEventListener.h"

namespace {
struct ShortcutAction {
    const char* name;
    const char* label;
    KeyCode key;
};
constexpr ShortcutAction Actions[] = {
    {"open_stats", "Stats", KeyCode::T},          {"heal", "Heal", KeyCode::H},
    {"speed_boost", "Speed boost", KeyCode::G},   {"minimap", "Minimap", KeyCode::M},
    {"open_inventory", "Inventory", KeyCode::I},  {"open_craft", "Crafting", KeyCode::C},
    {"open_boxes", "Material boxes", KeyCode::N}, {"open_shop", "Shop", KeyCode::B},
};

// A scene without a window manager counts as having no window open, so shortcuts work there too.
bool AnyWindowOpen() {
    const UIEventListener* windows = UIEventListener::TryInstance();
    return windows && !windows->Queue().empty();
}
}  // namespace

void HudShortcut::DefineActions(KeyBindings& bindings) {
    for (const ShortcutAction& a : Actions) bindings.Define(a.name, a.label, a.key);
}

void HudShortcut::Awake() { DefineActions(InputState::Current().Bindings()); }

void HudShortcut::Update() {
    // The binding is looked up first, so a name that was not defined is ignored before Input is
    // asked about it.
    if (!InputState::Current().Bindings().Find(action) || !Input::GetActionDown(action) || AnyWindowOpen()) return;
    if (Button* button = GetComponent<Button>()) button->Press();
}

const FieldTable& HudShortcut::Fields() const {
    static const FieldTable table{Field::Of<&HudShortcut::action>("action")};
    return table;
}

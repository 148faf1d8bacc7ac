#pragma once
// Sits on a HUD button: the button's rebindable key presses it while no window is open, so a
// player on the keyboard or the game pad reaches every HUD screen (stats, heal, speed, minimap,
// inventory, crafting, boxes, shop) without the mouse. A button that is hidden or not
// interactable ignores its key, as it ignores a click. The keys are ordinary rebindable actions:
// the settings window lists them beside the movement keys.

#include <string>

#include "engine/core/Component.h"

class KeyBindings;

class HudShortcut final : public Component {
public:
    // The action's name, one of those DefineActions defines ("open_inventory").
    std::string action;

    // The HUD's actions with their default keys; defining them again keeps the player's keys.
    static void DefineActions(KeyBindings& bindings);

    void Awake() override;
    void Update() override;
    const FieldTable& Fields() const override;
};

#pragma once
// A HUD button that a service wires to its click handler: the same button is wired once, and a
// new one (the HUD of a new scene) is wired again.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class BoundButton {
public:
    explicit BoundButton(std::function<void()> onClick) : _onClick(std::move(onClick)) {}

    // Wires `button` unless it is the one wired last; returns it (null stays null).
    Button* Bind(Button* button) {
        if (button && button != _button.Get()) {
            _button = Ref<Button>(button);
            button->AddListener(_onClick);
        }
        return button;
    }
    Button* Get() const { return _button.Get(); }

private:
    std::function<void()> _onClick;
    Ref<Button> _button;
};

#pragma once
// The full-screen dimmer behind the top window. It dims and catches the pointer, so nothing
// below the top window can be clicked.

#include "engine/core/Component.h"

class BlackQuad final : public Component {
public:
    void Show();
    // Moves the dimmer among its siblings to just before `target` (drawn right under it, above
    // everything drawn before the target), then shows it. `target` is expected to be a sibling.
    void Show(const Transform& target);
    void Hide();
};

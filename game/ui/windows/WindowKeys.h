#pragma once
// The desktop keys of the windows, on the window layer: Escape closes the top window as its close
// button would (and skips a playing video instead), Enter answers yes in the top window when it
// asks something. With no window open Escape brings up the pause menu. The console overlay takes the
// keys while it is open, so the game never sees them then.

#include "engine/core/Component.h"

class WindowKeys final : public Component {
public:
    void Update() override;
};

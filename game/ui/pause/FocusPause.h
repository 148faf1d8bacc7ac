#pragma once
// On the window layer: the game stands still while its window has lost the focus, and goes on
// when the focus comes back, unless a window (the pause menu among them) holds the pause then.
// A pause that was already on when the focus went is left to whoever set it.

#include "engine/core/Component.h"

class FocusPause final : public Component {
public:
    void OnApplicationFocus(bool hasFocus) override;
    bool PausedByFocus() const { return _pausedByFocus; }

private:
    bool _pausedByFocus = false;
};

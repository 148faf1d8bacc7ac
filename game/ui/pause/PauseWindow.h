#pragma once
// The pause menu (WindowId::PauseWindow): Escape with no window open brings it up, and the game
// stands still while it shows, as under every window. Resume closes it, Settings opens the
// settings over it (it comes back when they close), Quit ends the game.

#include "engine/core/Ref.h"
#include "game/ui/windows/Window.h"

class Button;

class PauseWindow final : public Window {
public:
    Ref<Button> resumeButton;
    Ref<Button> settingsButton;
    Ref<Button> quitButton;

    // Opens the menu when no window is open and the menu is registered; returns whether it opened.
    static bool OpenWhenNoWindow();
    static bool IsOpen();

    void Show() override;

    // "resumeButton", "settingsButton", "quitButton" (paths below the window).
    const FieldTable& Fields() const override;

private:
    bool _wired = false;
};

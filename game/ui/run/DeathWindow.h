#pragma once
// The end of a run (WindowId::DeathWindow): how long the hero survived, how many it killed, and
// the button home, which ends the run. Opened with a WindowParams::DeathWindow record, wired
// again on every showing.

#include <functional>

#include "engine/core/Ref.h"
#include "game/frame/Events.h"
#include "game/ui/windows/Window.h"

class Button;
class Text;

class DeathWindow final : public Window {
public:
    void Show() override;
    // Escape and Enter: the home button, the window's only way on.
    void Close() override;
    bool Confirm() override;

    // Replaces the home button's click listeners with `action`.
    void AddHomeAction(std::function<void()> action);

    Text* TimeLabel() const { return timeLabel.Get(); }
    Text* KillsLabel() const { return killsLabel.Get(); }
    Button* HomeButton() const { return homeButton.Get(); }
    const Events::WindowParams::DeathWindow& Arg() const { return arg; }

    // Window's fields and "timeLabel", "killsLabel", "homeButton" (paths below the window).
    const FieldTable& Fields() const override;

private:
    Ref<Text> timeLabel;
    Ref<Text> killsLabel;
    Ref<Button> homeButton;
    Events::WindowParams::DeathWindow arg;
};

#pragma once
// The desktop keys and the game pad of the windows, on the window layer. The arrow keys, the
// d-pad and the left stick move a visible focus between the controls of the top window (the
// layout decides the order, see FocusNavigator); Enter, Space or the pad's A click the focused
// control, or answer yes when nothing is focused and the window asks something; Escape or the
// pad's B close the top window as its close button would (and skip a playing video instead).
// With no window open Escape brings up the pause menu. The console overlay takes the keys while it is
// open, so the game never sees them then.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/FocusNavigator.h"

class RectTransform;
class RewardedVideoOverlay;

class WindowKeys final : public Component {
public:
    // Seconds the stick is held before the focus steps again, then between steps.
    static constexpr float StickRepeatDelay = 0.4f;
    static constexpr float StickRepeatInterval = 0.15f;

    void Update() override;

    // The focus of the top window (the console's `focus` reads it).
    const FocusNavigator& Focus() const { return _focus; }
    FocusNavigator& Focus() { return _focus; }

    // "focusFrame": the frame laid over the focused control (may be left out).
    const FieldTable& Fields() const override;

private:
    // The direction of a fresh push of the stick, or of a held one that repeats; -1 for none.
    int StickStep();
    void ShowFrame();
    // The scene's video overlay, looked for once: a search of the whole scene every frame was
    // most of a quiet frame's cost.
    RewardedVideoOverlay* VideoOverlay();

    FocusNavigator _focus;
    Ref<RectTransform> _focusFrame;
    Ref<RewardedVideoOverlay> _video;
    bool _videoLookedFor = false;
    int _stickDirection = -1;
    float _stickHeld = 0;
    float _stickNextStep = 0;
};

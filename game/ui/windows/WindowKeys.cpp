/*
 * Turns key presses and stick pushes into actions on the top window. Update first takes the
 * stick's step and points the focus at the active top window, then lets a playing video claim the
 * input before the window gets it. The focus frame is placed last, after any move or close in the
 * same frame.
 */
#include "game/ui/windows/WindowKeys.h"

#include <array>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/services/RewardedVideoOverlay.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/pause/PauseWindow.h"
#include "game/ui/windows/UIEventListener.h"

namespace {
constexpr float StickPush = 0.5f;

struct ArrowKey {
    const char* key;
    FocusDirection direction;
};
constexpr std::array<ArrowKey, 4> ArrowKeys{{{"up", FocusDirection::Up},
                                             {"down", FocusDirection::Down},
                                             {"left", FocusDirection::Left},
                                             {"right", FocusDirection::Right}}};

// The stick's direction as a FocusDirection number: the axis pushed further, past half way.
int StickDirection(Vector2 stick) {
    // Exactly half way already counts as a push. On a tie the horizontal axis wins: (0.6, -0.8)
    // gives Down, (0.7, 0.7) gives Right.
    if (std::abs(stick.x) < StickPush && std::abs(stick.y) < StickPush) return -1;
    if (std::abs(stick.x) >= std::abs(stick.y)) return static_cast<int>(stick.x > 0 ? FocusDirection::Right : FocusDirection::Left);
    return static_cast<int>(stick.y > 0 ? FocusDirection::Up : FocusDirection::Down);
}
}  // namespace

const FieldTable& WindowKeys::Fields() const {
    static const FieldTable table{Field::Of<&WindowKeys::_focusFrame>("focusFrame")};
    return table;
}

// A change of direction steps at once and restarts the timer; a held direction then steps when the
// held time passes 0.4 s, 0.55 s, 0.7 s and so on. At most one step comes out per call, even after
// a long frame.
int WindowKeys::StickStep() {
    const int direction = StickDirection(InputState::Current().GamepadStick());
    if (direction != _stickDirection) {
        _stickDirection = direction;
        _stickHeld = 0;
        _stickNextStep = StickRepeatDelay;
        return direction;
    }
    if (direction < 0) return -1;
    // Unscaled time keeps the repeat going at its normal pace while a window holds the game
    // paused.
    _stickHeld += Time::UnscaledDeltaTime();
    if (_stickHeld < _stickNextStep) return -1;
    _stickNextStep += StickRepeatInterval;
    return direction;
}

void WindowKeys::Update() {
    // Read before the early return below, so the stick's direction and timer stay current while a
    // video covers the windows.
    const int stick = StickStep();
    UIEventListener* windows = UIEventListener::TryInstance();
    Window* top = windows ? windows->TopWindow() : nullptr;
    // Kept apart from the null set below: when a top window exists but is inactive, Escape neither
    // closes it nor opens the pause menu.
    const bool noWindow = top == nullptr;
    if (top && !top->gameObject().ActiveSelf()) top = nullptr;
    _focus.SetRoot(top ? &top->transform() : nullptr);

    const bool escape = Input::GetKeyDown("escape");
    const bool accept = Input::GetKeyDown("return") || Input::GetKeyDown("space");
    // A playing video covers the windows: Escape skips it, the other keys wait for it.
    if (RewardedVideoOverlay* video = VideoOverlay(); video && video->IsShowing()) {
        if (escape) video->Skip();
        if (RectTransform* frame = _focusFrame.Get()) frame->gameObject().SetActive(false);
        return;
    }
    if (top) {
        if (escape) top->Close();
        else if (accept) {
            // The focused control takes the key first; the window's own "yes" is asked when the
            // focus did not use it.
            if (!_focus.Accept()) top->Confirm();
        } else {
            for (const ArrowKey& arrow : ArrowKeys)
                if (Input::GetKeyDown(arrow.key)) _focus.Move(arrow.direction);
            if (stick >= 0) _focus.Move(static_cast<FocusDirection>(stick));
        }
    } else if (escape && noWindow) {
        PauseWindow::OpenWhenNoWindow();
    }
    ShowFrame();
}

RewardedVideoOverlay* WindowKeys::VideoOverlay() {
    // The flag, not the reference, records the search, so a scene without an overlay is not
    // searched again. An overlay that appears after the first call is therefore not picked up.
    if (!_videoLookedFor) {
        _video = RewardedVideoOverlay::Find();
        _videoLookedFor = true;
    }
    return _video.Get();
}

void WindowKeys::ShowFrame() {
    RectTransform* frame = _focusFrame.Get();
    if (!frame) return;
    // Above every window, whichever was added to the layer last.
    Transform& node = frame->transform();
    // The frame is moved when it is not already the last child, which spares a reorder on frames
    // where nothing was added.
    if (node.Parent() && node.GetSiblingIndex() != static_cast<int>(node.Parent()->Children().size()) - 1) node.SetAsLastSibling();
    _focus.PlaceFrame(*frame);
}

#include "game/ui/windows/WindowKeys.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/services/RewardedVideoOverlay.h"
#include "game/ui/pause/PauseWindow.h"
#include "game/ui/windows/UIEventListener.h"

void WindowKeys::Update() {
    const bool escape = Input::GetKeyDown("escape");
    const bool enter = Input::GetKeyDown("return");
    if (!escape && !enter) return;
    // A playing video covers the windows: Escape skips it, Enter waits for it.
    if (RewardedVideoOverlay* video = RewardedVideoOverlay::Find(); video && video->IsShowing()) {
        if (escape) video->Skip();
        return;
    }
    UIEventListener* windows = UIEventListener::TryInstance();
    Window* top = windows ? windows->TopWindow() : nullptr;
    if (!top || !top->gameObject().ActiveSelf()) {
        if (escape && !top) PauseWindow::OpenWhenNoWindow();
        return;
    }
    if (escape) top->Close();
    else top->Confirm();
}

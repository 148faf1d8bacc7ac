/*
 * Turns a lost focus into a pause and undoes only its own: _pausedByFocus is set only if the game
 * was running, so a repeated loss finds it paused and changes nothing.
 */
#include "game/ui/pause/FocusPause.h"

#include "game/frame/Game.h"
#include "game/ui/windows/UIEventListener.h"

void FocusPause::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        if (Game::Pause()) return;
        Game::SetPause(true);
        _pausedByFocus = true;
        return;
    }
    if (!_pausedByFocus) return;
    _pausedByFocus = false;
    const UIEventListener* windows = UIEventListener::TryInstance();
    if (windows && windows->TopWindow()) return;  // the window keeps the game paused
    Game::SetPause(false);
}

/*
 * Saves the running time scale and restores it; the early return keeps a repeated pause from
 * saving 0.
 */
#include "game/frame/Game.h"

#include "engine/core/Time.h"

void Game::SetPause(bool pause) {
    if (pause == _pause) return;
    _pause = pause;
    if (pause) {
        _timeScale = Time::TimeScale();
        Time::SetTimeScale(0);
    } else {
        Time::SetTimeScale(_timeScale);
    }
}

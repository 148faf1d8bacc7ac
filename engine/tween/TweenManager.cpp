/*
 * Keeps the list of running tweens, advances them and ends them on request. Step and the kill
 * methods walk the list by index up to the count found at the start, and an ended tween stays in
 * its slot until Compact erases it. During a step the kill methods leave that to Step, so a
 * callback that kills tweens does not shift the slots still to be visited.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

TweenManager::~TweenManager() {
    for (const auto& tween : _tweens) tween->Drop();
    // A manager that is no longer current leaves the pointer alone, so destroying it does not
    // unset its successor.
    if (_current == this) _current = nullptr;
}

TweenManager& TweenManager::Require() {
    if (!_current) throw std::logic_error("no tween manager is current");
    return *_current;
}

void TweenManager::Step(float scaledDt, float unscaledDt) {
    _stepping = true;
    // By index over the tweens present at the start: callbacks may add tweens (they wait for the
    // next step) or end any tween (it is skipped).
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the tween alive and usable when a callback adds tweens and the
        // vector reallocates.
        std::shared_ptr<TweenCore> tween = _tweens[i];
        tween->Advance(tween->unscaled ? unscaledDt : scaledDt);
    }
    _stepping = false;
    Compact();
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    int ended = 0;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = _tweens[i];
        if (tween->Ended() || tween->Nested() || !tween->HasTarget()) continue;
        if (tween->Target().Id() != target.Id()) continue;
        tween->Kill(complete);
        ++ended;
    }
    if (!_stepping) Compact();
    return ended;
}

void TweenManager::KillAll(bool complete) {
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = _tweens[i];
        if (!tween->Nested()) tween->Kill(complete);
    }
    if (!_stepping) Compact();
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                          [](const auto& t) { return !t->Ended() && !t->Nested(); }));
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { _tweens.push_back(std::move(tween)); }

void TweenManager::Compact() {
    // A tween placed in a sequence after it was added leaves the list here, since its sequence
    // drives it from then on.
    std::erase_if(_tweens, [](const auto& t) { return t->Ended() || t->Nested(); });
}

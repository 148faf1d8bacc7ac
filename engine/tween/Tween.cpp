/*
 * Guards access to a TweenCore that the handle does not own. The methods go through Lock, which
 * yields nullptr once the tween is gone or has ended, and then read or edit the core's fields or
 * do nothing. The shared pointer they hold meanwhile keeps the core alive through the call, even
 * if a callback run by Kill lets go of it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenCore.h"

std::shared_ptr<TweenCore> Tween::Lock() const {
    std::shared_ptr<TweenCore> core = _core.lock();
    return core && !core->Ended() ? core : nullptr;
}

bool Tween::IsActive() const { return Lock() != nullptr; }

bool Tween::IsPlaying() const {
    std::shared_ptr<TweenCore> core = Lock();
    if (!core) return false;
    // The pause may sit on any sequence above, so the whole chain of owners is checked.
    for (const TweenCore* t = core.get(); t; t = t->owner)
        if (t->paused || t->Ended()) return false;
    return true;
}

float Tween::Duration() const {
    std::shared_ptr<TweenCore> core = Lock();
    return core ? core->Duration() : 0.f;
}

float Tween::Elapsed() const {
    std::shared_ptr<TweenCore> core = Lock();
    return core ? core->Elapsed() : 0.f;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Lock()) core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A nested tween is refused because its line's length was worked out with the old delay.
    if (auto core = Lock(); core && !core->Started() && !core->Nested()) core->delay = std::max(0.f, seconds);
    return *this;
}

// A count of 0 becomes 1 and -5 becomes -1. The loop type may change even inside a sequence, as it
// does not alter the length.
Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto core = Lock()) {
        // Inside a sequence the rounds were counted when the tween joined it.
        if (!core->Nested()) core->loops = count == 0 ? 1 : (count < 0 ? -1 : count);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Startup runs once, and a kind such as JumpTween works out its distance from this flag there.
    if (auto core = Lock(); core && !core->Started()) core->relative = relative;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto core = Lock()) core->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Lock()) core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto core = Lock()) core->onKill = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = Lock()) core->onUpdate = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto core = Lock(); core && !core->Nested()) core->Kill(complete);
}

Tween& Tween::Pause() {
    if (auto core = Lock(); core && !core->Nested()) core->paused = true;
    return *this;
}

Tween& Tween::Play() {
    // Advance adds no time while paused, so the tween goes on from where it stood.
    if (auto core = Lock(); core && !core->Nested()) core->paused = false;
    return *this;
}

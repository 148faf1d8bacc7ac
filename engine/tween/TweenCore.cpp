#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace {
// Clock sums of many float frame times fall a hair short of a whole second; a tween that is this
// close to its end is at its end, instead of waiting one more frame for the last millionth.
constexpr double EndTolerance = 1e-6;
}  // namespace

TweenCore::TweenCore(float duration, Object* target)
    : _duration(std::max(0.f, duration)), _hasTarget(target != nullptr), _target(target) {}

float TweenCore::Elapsed() const {
    if (!_started) return 0;
    double played = std::max(0.0, _time - delay);
    if (!Forever()) played = std::min(played, FullLength() - delay);
    return static_cast<float>(played);
}

double TweenCore::FullLength() const {
    const int rounds = Forever() ? 1 : std::max(loops, 1);
    return static_cast<double>(delay) + _duration * rounds;
}

bool TweenCore::TargetGone() const { return _hasTarget && (!_target || _target->IsDestroyed()); }

bool TweenCore::IsWithin(const TweenCore* ancestor) const {
    for (const TweenCore* t = this; t; t = t->owner)
        if (t == ancestor) return true;
    return false;
}

double TweenCore::Directed(double seconds, int round) const {
    return loopType == LoopType::Yoyo && round % 2 == 1 ? _duration - seconds : seconds;
}

float TweenCore::Progress(double seconds, int round) const {
    if (_duration <= 0) return 1.f;
    return EaseValue(ease, static_cast<float>(Directed(seconds, round) / _duration));
}

bool TweenCore::GoTo(double time) {
    _time = time;
    if (!_started) {
        if (time < delay) return false;
        _started = true;
        Startup();
    }
    const double played = std::max(0.0, time - delay);
    const int rounds = std::max(loops, 1);
    int round = 0;
    double seconds = _duration;
    bool finished = false;
    if (_duration <= 0) {
        // Nothing to play: the end at once, even for a tween that would loop forever.
        round = Forever() ? 0 : rounds - 1;
        finished = true;
    } else if (!Forever() && played >= _duration * rounds - EndTolerance) {
        round = rounds - 1;
        finished = true;
    } else {
        const double cycles = std::min(played / _duration, static_cast<double>(std::numeric_limits<int>::max() - 1));
        round = static_cast<int>(std::floor(cycles));
        seconds = std::clamp(played - round * _duration, 0.0, _duration);
    }
    Apply(seconds, round);
    if (_ended) return false;
    Fire(onUpdate, "tween OnUpdate");
    return finished && !_ended;
}

void TweenCore::Advance(double dt) {
    if (_ended || paused || owner) return;
    if (TargetGone()) {
        End();
        return;
    }
    // The manager holds the tween while it steps it, so callbacks cannot free it here.
    if (GoTo(_time + dt)) Finish();
}

void TweenCore::Kill(bool complete) {
    if (_ended) return;
    std::shared_ptr<TweenCore> keep = shared_from_this();
    if (!complete || TargetGone()) {
        End();
        return;
    }
    if (Forever()) {
        // No last round to reach: the end of the round it is in.
        if (!_started) {
            _started = true;
            Startup();
        }
        const double played = std::max(0.0, _time - delay);
        const int round = _duration > 0 ? static_cast<int>(std::floor(played / _duration)) : 0;
        Apply(_duration, round);
        if (!_ended) Fire(onUpdate, "tween OnUpdate");
    } else {
        GoTo(FullLength());
    }
    if (!_ended) Finish();
}

void TweenCore::Finish() {
    Fire(onComplete, "tween OnComplete");
    End();
}

void TweenCore::End() {
    if (_ended) return;
    _ended = true;
    OnEnded();
    std::function<void()> kill = std::move(onKill);
    onKill = nullptr;
    onComplete = nullptr;
    onUpdate = nullptr;
    Fire(kill, "tween OnKill");
}

void TweenCore::Drop() {
    if (_ended) return;
    _ended = true;
    onKill = nullptr;
    onComplete = nullptr;
    onUpdate = nullptr;
    DropChildren();
}

void TweenCore::Fire(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    // A copy: the callback may replace itself through its handle while it runs.
    std::function<void()> run = callback;
    try {
        run();
    } catch (const std::exception& error) {
        Log::Exception(error, what);
    }
}

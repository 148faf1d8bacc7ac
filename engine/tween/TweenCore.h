#pragma once
// The shared state behind a `Tween` handle: settings, clock and callbacks, and the timing every
// kind of tween has in common (delay, loops, yoyo). Kinds of tween derive from it and say how
// they read their start values and how they apply a point of their way. Game code does not use
// this type; it holds `Tween` handles.
//
// Time runs from the creation of the tween: first the delay, then `loops` rounds of `duration`
// seconds. Start values are read once, when the delay is over. A tween inside a sequence is
// driven by the sequence's clock instead of the manager's.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    explicit TweenCore(float duration, Object* target = nullptr);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, written through the handle.
    Ease ease = DefaultEase;
    float delay = 0;
    int loops = 1;  // negative: forever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void()> onUpdate;
    // The sequence that drives this tween, or nullptr when the manager does.
    TweenCore* owner = nullptr;

    float Duration() const { return static_cast<float>(_duration); }
    bool Ended() const { return _ended; }
    bool Started() const { return _started; }
    bool Nested() const { return owner != nullptr; }
    bool Forever() const { return loops < 0; }
    // Seconds played after the delay, over all rounds so far.
    float Elapsed() const;
    // Delay plus all rounds; a tween that loops forever counts one round (inside a sequence it
    // plays one round).
    double FullLength() const;

    bool HasTarget() const { return _hasTarget; }
    const Ref<Object>& Target() const { return _target; }
    // The target was destroyed, or its destroy is pending: the tween must not touch it again.
    bool TargetGone() const;
    // Whether `ancestor` is this tween or one of the sequences that drive it.
    bool IsWithin(const TweenCore* ancestor) const;

    // Moves the clock to `time` (seconds since the tween's start, delay included) and applies
    // the value for it. Returns true when that time is at or past the end of the last round.
    bool GoTo(double time);
    // One step of the manager's clock, for a tween the manager drives (and holds meanwhile).
    void Advance(double dt);
    // Ends the tween: with `complete`, it first goes to its end value and runs OnComplete.
    void Kill(bool complete);
    // Ends the tween without completing it: OnKill runs (once).
    void End();
    // Ends the tween without a word to anyone (no callback); used when the manager goes away.
    void Drop();

    // Runs a callback; an error thrown by it is logged and the tween goes on.
    static void Fire(const std::function<void()>& callback, const char* what);

protected:
    // Reads the start values (once, when the delay is over).
    virtual void Startup() = 0;
    // Applies the point `seconds` (0 to Duration()) into round `round` (from 0).
    virtual void Apply(double seconds, int round) = 0;
    // Called once when the tween ends, before its OnKill.
    virtual void OnEnded() {}
    // Called when the tween is dropped without callbacks.
    virtual void DropChildren() {}
    // Seconds into the round as played: backwards on the odd rounds of a yoyo.
    double Directed(double seconds, int round) const;
    // The eased progress (0..1) of `seconds` into round `round`.
    float Progress(double seconds, int round) const;

    void SetDuration(double duration) { _duration = duration; }

private:
    void Finish();  // reached its end: OnComplete, then End

    double _duration = 0;
    double _time = 0;
    bool _started = false;
    bool _ended = false;
    bool _hasTarget = false;
    Ref<Object> _target;
};

#pragma once
// A handle to a running tween. Copies refer to the same tween. Once the tween has ended
// (completed, killed, or its target destroyed) the handle reads inactive, and every method on it
// is safe and does nothing. An empty handle (`Tween{}`) behaves like an ended one.
//
// Settings chain: `Tweens::Move(t, end, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo)`.
// The delay and the relative flag shape the start, so they count only until the tween has
// started (its delay is over). A tween added to a sequence is driven by it: its delay and rounds
// are fixed from then on, and Kill, Pause and Play on its own handle do nothing; control the
// sequence instead.
//
// Callbacks: OnUpdate after each step that moved the value; OnComplete when the tween reaches
// its end (also through `Kill(true)`); OnKill whenever it ends, completed or killed, after
// OnComplete. Each runs once (OnComplete of a tween inside a looping sequence once per round of
// the sequence), and a callback may kill or start tweens. Setting a callback again replaces the
// previous one.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

class TweenCore;

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : _core(core) {}

    // Not yet ended.
    bool IsActive() const;
    // Active, not paused, and not inside a paused sequence.
    bool IsPlaying() const;
    // One round in seconds, without the delay; 0 for an ended tween.
    float Duration() const;
    // Seconds played after the delay, over all rounds; 0 for an ended tween.
    float Elapsed() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `count` rounds in all (0 counts as 1); -1 loops until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value given to the factory is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Runs on unscaled time, so that it moves while the game is paused at time scale 0.
    Tween& SetUpdate(bool unscaled);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    // Ends the tween. With `complete`, it first jumps to its end value (for an endless loop, the
    // end of the current round) and runs OnComplete; then, in every case, OnKill.
    void Kill(bool complete = false);
    Tween& Pause();
    Tween& Play();

    // Whether both handles refer to the same tween (two empty handles are the same).
    friend bool operator==(const Tween& a, const Tween& b) {
        return !a._core.owner_before(b._core) && !b._core.owner_before(a._core);
    }

protected:
    friend class Sequence;
    // The tween behind the handle while it has not ended, else nullptr.
    std::shared_ptr<TweenCore> Lock() const;

    std::weak_ptr<TweenCore> _core;
};

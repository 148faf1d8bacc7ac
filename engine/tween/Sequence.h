#pragma once
// A time line of tweens, intervals and callbacks that plays as one tween: it has its own delay,
// loops, easing of its clock, callbacks, pause and kill. Killing a sequence (or its reaching the
// end) ends every tween on it, each with its OnKill. Tweens on the line get their start values
// when the line reaches them, and their OnComplete each time the line passes their end going
// forward.
//
//   Sequence::Create()
//       .Append(Tweens::Scale(slot, 1.2f, 0.25f))
//       .Append(Tweens::Scale(slot, 1.f, 0.25f))
//       .OnComplete([this] { ... });
//
// Build the line before the first step: once the sequence has started it cannot change (that
// throws std::logic_error, as does adding a tween that has started or sits on a line already).
// An ended or empty tween handle is skipped, and every method of an ended sequence does nothing.

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    // A new empty sequence driven by the current TweenManager (throws without one).
    static Sequence Create();

    // `tween` starts where the line ends now.
    Sequence& Append(const Tween& tween);
    // The line grows by an empty stretch.
    Sequence& AppendInterval(float seconds);
    // `tween` starts with the tween appended or inserted last (at 0 when there is none).
    Sequence& Join(const Tween& tween);
    // `tween` starts at `at` seconds on the line, which grows to hold it if needed.
    Sequence& Insert(float at, const Tween& tween);
    // Everything on the line starts `seconds` later.
    Sequence& PrependInterval(float seconds);
    // `callback` runs when the line reaches its end as it is now.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    explicit Sequence(const std::shared_ptr<TweenCore>& core) : Tween(core) {}
    std::shared_ptr<SequenceCore> LockLine() const;
};

#pragma once
// The state behind a `Sequence` handle: tweens and callbacks placed on one time line, driven by
// the sequence's clock. The sequence's own easing (linear unless set) shapes that clock. When a
// round ends, the next one first finishes the last (every tween at its end, every callback
// passed), then a restarting sequence rewinds its tweens, last first, so that each stands on its
// start value; a yoyo plays the line backwards instead, calling the callbacks it passes again.
// Incremental rounds restart like Restart: only single values can add up.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Places `tween` to start at `at` seconds on the line. Throws std::logic_error for a tween
    // that cannot join: one that has started, is in a sequence already, or contains this one.
    void AddTween(double at, const std::shared_ptr<TweenCore>& tween);
    void AddCallback(double at, std::function<void()> callback);
    // Makes the line at least `end` seconds long.
    void ExtendTo(double end);
    // Moves everything on the line `seconds` later.
    void Shift(double seconds);
    // Throws std::logic_error once the sequence has started: its line is fixed from then on.
    void CheckChangeable() const;

    double Length() const { return _length; }
    // Where the last tween placed on the line starts: a joined tween starts with it.
    double LastStart() const { return _lastStart; }

protected:
    void Startup() override {}
    void Apply(double seconds, int round) override;
    void OnEnded() override;
    void DropChildren() override;

private:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool passed = false;       // a callback: called on the way forward
        double lastTime = -1;      // a tween: its clock at the last render
        bool completed = false;    // a tween: OnComplete ran for this pass
    };
    void Insert(Item item);
    void Render(double local);
    void RenderItem(Item& item, double local, bool forward);
    void Rewind();

    std::vector<Item> _items;  // by start time; equal times keep the order they were added in
    double _length = 0;
    double _lastStart = 0;
    double _previous = 0;  // line time of the last render
    int _round = -1;
};

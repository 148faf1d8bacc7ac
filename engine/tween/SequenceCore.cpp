/*
 * Plays tweens and callbacks from one clock. Apply receives a round and the seconds into it,
 * closes the previous round when the number has changed, and passes the line time to Render, which
 * walks the items in the direction of the clock and lets RenderItem move a tween or fire a
 * callback. User callbacks can end the sequence at many points, and that empties the item list, so
 * Ended() is tested again before the items are touched further.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

SequenceCore::SequenceCore() : TweenCore(0) { ease = Ease::Linear; }

void SequenceCore::CheckChangeable() const {
    if (Started()) throw std::logic_error("a sequence cannot change once it has started");
}

void SequenceCore::AddTween(double at, const std::shared_ptr<TweenCore>& tween) {
    CheckChangeable();
    if (tween->Started()) throw std::logic_error("a tween that has started cannot join a sequence");
    if (tween->Nested()) throw std::logic_error("a tween can join only one sequence");
    if (IsWithin(tween.get())) throw std::logic_error("a sequence cannot contain itself");
    // From here on Advance returns early for this tween, and the line moves it through GoTo
    // instead.
    tween->owner = this;
    // A line has an end: an endless tween plays one round on it.
    if (tween->Forever()) tween->loops = 1;
    Item item;
    item.at = std::max(0.0, at);
    item.tween = tween;
    _lastStart = item.at;
    // The full length includes the delay: a tween with a 0.5 s delay and two rounds of 1 s, placed
    // at 2, makes the line reach 4.5.
    ExtendTo(item.at + tween->FullLength());
    Insert(std::move(item));
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    CheckChangeable();
    Item item;
    item.at = std::max(0.0, at);
    item.callback = std::move(callback);
    ExtendTo(item.at);
    Insert(std::move(item));
}

void SequenceCore::ExtendTo(double end) {
    _length = std::max(_length, end);
    SetDuration(_length);
}

void SequenceCore::Shift(double seconds) {
    CheckChangeable();
    if (seconds <= 0) return;
    for (Item& item : _items) item.at += seconds;
    _lastStart += seconds;
    ExtendTo(_length + seconds);
}

void SequenceCore::Insert(Item item) {
    auto after = std::upper_bound(_items.begin(), _items.end(), item.at,
                                  [](double at, const Item& other) { return at < other.at; });
    _items.insert(after, std::move(item));
}

void SequenceCore::Apply(double seconds, int round) {
    if (round != _round) {
        if (_round >= 0) {
            const bool wasBackwards = loopType == LoopType::Yoyo && _round % 2 == 1;
            // A frame can step over the end of a round. On a 1 s line last drawn at 0.9 and now
            // 0.1 into the next round, this plays the stretch from 0.9 to 1 first.
            Render(wasBackwards ? 0.0 : _length);
            if (Ended()) return;
            if (loopType != LoopType::Yoyo) Rewind();
        }
        _round = round;
    }
    // A linear clock is the played time itself, so that items meet their start times exactly.
    Render(ease == Ease::Linear ? Directed(seconds, round) : Progress(seconds, round) * _length);
}

void SequenceCore::Render(double local) {
    // Judged from the clock and not from the round, because an easing that overshoots can turn the
    // clock back within a round.
    const bool forward = local >= _previous;
    _previous = local;
    // The items cannot change now (the sequence has started), but callbacks may end it.
    if (forward) {
        for (std::size_t i = 0; i < _items.size() && !Ended(); ++i) RenderItem(_items[i], local, true);
    } else {
        // Walked from the back, so that where tweens share a value the earlier one writes last and
        // its value stands.
        for (std::size_t i = _items.size(); i-- > 0 && !Ended();) RenderItem(_items[i], local, false);
    }
}

void SequenceCore::RenderItem(Item& item, double local, bool forward) {
    if (!item.tween) {
        if (forward && !item.passed && local >= item.at) {
            // Set before the call, because a callback that ends the sequence destroys this item.
            item.passed = true;
            Fire(item.callback, "sequence callback");
        } else if (!forward && item.passed && local <= item.at) {
            item.passed = false;
            Fire(item.callback, "sequence callback");
        }
        return;
    }
    // Held here: a callback that ends the sequence empties its line while this item renders.
    std::shared_ptr<TweenCore> tween = item.tween;
    if (tween->Ended()) return;
    double time = local - item.at;
    // An unstarted tween is left alone until the line reaches it, so that it reads its start value
    // then; one already started goes back to 0.
    if (time < 0 && !tween->Started()) return;
    time = std::clamp(time, 0.0, tween->FullLength());
    // Keeps a tween that is already at its end from writing over a later one on the same value.
    // The initial -1 lets the first render at 0 through.
    if (time == item.lastTime) return;
    item.lastTime = time;
    if (tween->TargetGone()) {
        tween->End();
        return;
    }
    const bool finished = tween->GoTo(time);
    // The tween's own callbacks may have ended the sequence, and then `item` no longer exists.
    if (Ended()) return;
    if (!finished) {
        item.completed = false;
    } else if (forward && !item.completed) {
        item.completed = true;
        // Fired here because a nested tween never goes through Finish; it stays unended, ready for
        // another round.
        Fire(tween->onComplete, "tween OnComplete");
    }
}

void SequenceCore::Rewind() {
    for (std::size_t i = _items.size(); i-- > 0 && !Ended();) {
        Item& item = _items[i];
        item.passed = false;
        item.completed = false;
        std::shared_ptr<TweenCore> tween = item.tween;
        if (!tween || tween->Ended() || !tween->Started()) continue;
        item.lastTime = 0;
        if (tween->TargetGone()) {
            tween->End();
            continue;
        }
        tween->GoTo(0);
    }
    // Without this the next round's first render would lie before the last one's end and count as
    // backwards.
    _previous = 0;
}

void SequenceCore::OnEnded() {
    // Killing or finishing the sequence ends what it holds, in line order.
    std::vector<Item> items = std::move(_items);
    _items.clear();
    for (Item& item : items)
        if (item.tween) item.tween->End();
}

void SequenceCore::DropChildren() {
    std::vector<Item> items = std::move(_items);
    _items.clear();
    // Drop hands this on to nested sequences through their own DropChildren, so no OnKill runs at
    // any depth.
    for (Item& item : items)
        if (item.tween) item.tween->Drop();
}

#pragma once
// Runs the tweens. The engine owns one and steps it once per frame, after the waiting routines
// and before LateUpdate; tests make their own current and step it by hand.
//
// A tween created during a step (by a callback) makes its first move on the next step. A tween
// whose target has been destroyed (or whose destroy is pending) ends at its next step without
// touching the target again: no setter call and no OnComplete, but its OnKill runs.

#include <memory>
#include <vector>

class Object;
class TweenCore;

class TweenManager {
public:
    TweenManager() = default;
    // Ends the tweens still running without their callbacks: what they would talk to is being
    // torn down with the manager.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager new tweens join, or nullptr.
    static TweenManager* Current() { return _current; }
    void MakeCurrent() { _current = this; }
    // The current manager; throws std::logic_error when there is none.
    static TweenManager& Require();

    // Moves every playing tween on: by `scaledDt`, or `unscaledDt` for unscaled tweens.
    void Step(float scaledDt, float unscaledDt);

    // Ends every tween whose target is `target` (see Tween::Kill for `complete`). Tweens inside a
    // sequence follow their sequence and are not reached. Returns how many ended.
    int KillTweensOf(const Object& target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens running on their own (not inside a sequence), paused ones included.
    int ActiveCount() const;

    // For the tween factories: the manager drives `tween` from its next step on.
    void Add(std::shared_ptr<TweenCore> tween);

private:
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> _tweens;
    bool _stepping = false;
    static inline TweenManager* _current = nullptr;
};

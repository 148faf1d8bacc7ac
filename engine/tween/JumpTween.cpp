/*
 * Captures the start and the distance once in Startup, then has Apply rebuild the whole point from
 * them, so no rounding error builds up from step to step.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

JumpTween::JumpTween(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                     float height, int count, float duration)
    : TweenCore(duration, target),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _end(end),
      _height(height),
      _count(std::max(count, 1)) {}

void JumpTween::Startup() {
    _start = _getter();
    _change = relative ? _end : _end - _start;
}

void JumpTween::Apply(double seconds, int round) {
    const float d = Duration();
    // A zero duration counts as played to the end: a whole number of hops, so no height is added.
    const float along = d > 0 ? static_cast<float>(Directed(seconds, round) / d) : 1.f;
    Vector3 from = _start;
    if (loopType == LoopType::Incremental) from += _change * static_cast<float>(round);
    Vector3 point = from + _change * Progress(seconds, round);
    const float hops = along * static_cast<float>(_count);
    // With 2 hops in 1 s, 0.25 s gives hops 0.5 and the full height; 0.5 s gives inHop 0, back on
    // the path.
    const float inHop = hops - std::floor(hops);
    // 4 s (1 - s) peaks at 1 in the middle of each hop and is 0 where hops meet.
    point.y += _height * 4.f * inHop * (1.f - inHop);
    _setter(point);
}

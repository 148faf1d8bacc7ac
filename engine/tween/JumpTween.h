#pragma once
// A tween of a point that hops to its end: the ground path goes from the start to the end point
// along the tween's easing, while the height rises and falls `count` times. The arcs are
// parabolas over the tween's own time, not its eased progress, so that an eased jump slows on the
// ground yet still lands on time. The height is added to y.

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

class JumpTween final : public TweenCore {
public:
    JumpTween(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
              float height, int count, float duration);

protected:
    void Startup() override;
    void Apply(double seconds, int round) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _end;
    float _height;
    int _count;
    Vector3 _start{};
    Vector3 _change{};
};

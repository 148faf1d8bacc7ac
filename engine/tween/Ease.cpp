/*
 * Shapes a tween's progress by picking one of the tweeny library's curves. EaseValue limits the
 * input, answers both ends itself and passes what lies between to Run. Nothing is kept between
 * calls, so a yoyo round can ask for the same points in reverse order.
 */
#include "engine/tween/Ease.h"

// The easing library uses the fixed-width integer types without including their header.
#include <cstdint>
#include <tweeny.h>

#include "engine/core/Math.h"

namespace {
// A template because each tweeny curve is an object of its own type, with no common base to pass
// it by.
template <class Curve>
float Run(const Curve& curve, float t) {
    // Running from 0 to 1 makes the result a plain fraction: at t = 0.5, InQuad gives 0.25 and
    // OutQuad 0.75.
    return curve.run(t, 0.f, 1.f);
}
}  // namespace

float EaseValue(Ease ease, float t) {
    using E = tweeny::easing;
    // Limits only the input; the result is left alone, so back and elastic curves can still
    // overshoot.
    t = Mathf::Clamp01(t);
    // The ends are exact whatever the curve's arithmetic, so that a finished tween sits on its
    // end value and a restarted one on its start value.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    // There is no default case, so a compiler can warn when a new Ease value has no curve here.
    switch (ease) {
        case Ease::Linear: return Run(E::linear, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InExpo: return Run(E::exponentialIn, t);
        case Ease::OutExpo: return Run(E::exponentialOut, t);
        case Ease::InOutExpo: return Run(E::exponentialInOut, t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InBack: return Run(E::backIn, t);
        case Ease::OutBack: return Run(E::backOut, t);
        case Ease::InOutBack: return Run(E::backInOut, t);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached only by a number cast to Ease that matches no case; it moves linearly.
    return t;
}

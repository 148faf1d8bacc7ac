#pragma once
// Easing curves of the tweens: how a tween's progress (0 at its start, 1 at its end) is shaped
// over its time. Back and elastic curves overshoot, so values may leave the range start..end on
// the way.

enum class Ease {
    Linear = 0,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The curve of a new move, scale, fade or colour tween: quick at first, gentle at the end.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress for `t` in 0..1 (outside that range `t` is clamped). Every curve gives 0 at
// t = 0 and 1 at t = 1.
float EaseValue(Ease ease, float t);

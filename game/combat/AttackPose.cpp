#include "game/combat/AttackPose.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace {

// The share of the lead-up spent raising the blade; the rest is the fall onto the blow.
constexpr float RaiseShare = 0.65f;
// The part of the clip after the shot in which a gun settles back.
constexpr float SettleShare = 0.6f;

float EaseOut(float t) { return EaseValue(Ease::OutQuad, t); }
float EaseIn(float t) { return EaseValue(Ease::InQuad, t); }
float EaseInOut(float t) { return EaseValue(Ease::InOutQuad, t); }
using Mathf::Lerp;

AttackPose Swing(float t, float hitAt) {
    const float raised = hitAt * RaiseShare;
    if (t < raised) return {AttackPose::Raise * EaseOut(t / raised), 0};
    if (t < hitAt) return {Lerp(AttackPose::Raise, -AttackPose::FollowThrough, EaseIn((t - raised) / (hitAt - raised))), 0};
    if (hitAt >= 1) return {-AttackPose::FollowThrough, 0};
    return {Lerp(-AttackPose::FollowThrough, 0, EaseInOut((t - hitAt) / (1 - hitAt))), 0};
}

AttackPose Recoil(float t, float hitAt) {
    if (t < hitAt) return {};
    const float settle = std::max(1e-3f, (1 - hitAt) * SettleShare);
    const float left = 1 - EaseOut(std::min(1.f, (t - hitAt) / settle));
    return {AttackPose::Climb * left, -AttackPose::Kick * left};
}

}  // namespace

AttackPose AttackPose::At(Motion motion, float progress, float hitAt) {
    if (progress < 0 || progress > 1) return {};
    hitAt = std::clamp(hitAt, 1e-3f, 1.f);
    switch (motion) {
        case Motion::Swing: return Swing(progress, hitAt);
        case Motion::Recoil: return Recoil(progress, hitAt);
        case Motion::None: break;
    }
    return {};
}

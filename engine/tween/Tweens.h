#pragma once
// The tweens of the game's objects. Each starts at once in the current TweenManager (throws
// std::logic_error without one), remembers its target, and ends silently when the target is
// destroyed. Start values are read when the tween first runs, after its delay, so a tween made
// now and delayed moves from wherever the object stands then. New tweens ease with DefaultEase.
// A target that is merely inactive (culled, back in its pool) keeps its tweens running.
//
//   knockTween = Tweens::Move(body, position - dir * knockback, 0.25f);
//   Tweens::Jump(loot.transform(), point, 1, 1, 0.75f).OnComplete([&] { collider.SetEnabled(true); });
//   Tweens::KillTweensOf(actor.transform());

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class Object;
class Rigidbody2D;
class SpriteRenderer;
class Transform;

class Tweens {
public:
    // The transform's world position, its local position, or one world axis of it (the other
    // axes stay free for other tweens and code).
    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween MoveLocal(Transform& transform, Vector3 end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween MoveZ(Transform& transform, float end, float duration);
    // Hops to `end` in world space: `count` arcs of `height` over y (see JumpTween).
    static Tween Jump(Transform& transform, Vector3 end, float height, int count, float duration);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    // The local angle about z, in degrees, through the numbers given (350 to 10 turns back 340
    // degrees, not on 20).
    static Tween Rotate(Transform& transform, float endDegrees, float duration);

    // A body moves by MovePosition each step, so it arrives at each point of the way with the
    // next physics step and is stopped by what it meets, as a kinematic move is.
    static Tween Move(Rigidbody2D& body, Vector2 end, float duration);
    static Tween Jump(Rigidbody2D& body, Vector2 end, float height, int count, float duration);

    // The renderer's alpha, or its whole colour.
    static Tween Fade(SpriteRenderer& renderer, float endAlpha, float duration);
    static Tween ColorTo(SpriteRenderer& renderer, Color end, float duration);

    // Any value of `target` read by `getter` and written by `setter`; the setter is only called
    // while the target lives.
    static Tween To(Object& target, std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(Object& target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                    Vector2 end, float duration);
    static Tween To(Object& target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 end, float duration);
    static Tween To(Object& target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);

    // Ends the tweens of `target` in the current manager (none without one); see
    // TweenManager::KillTweensOf.
    static int KillTweensOf(const Object& target, bool complete = false);
};

/*
 * Turns properties of transforms, bodies and sprite renderers into tweens. Each factory wraps the
 * property in a getter and a setter over a plain pointer, and Start builds the ValueTween or
 * JumpTween, adds it to the current manager and returns a handle. The object passed in is also the
 * tween's target, which decides both how long the setter may run and which KillTweensOf call finds
 * it.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace {
template <class Core, class... Args>
Tween Start(Args&&... args) {
    // Looked up first, so that without a current manager the exception comes before anything is
    // built.
    TweenManager& manager = TweenManager::Require();
    auto core = std::make_shared<Core>(std::forward<Args>(args)...);
    // The manager's list holds its own shared reference, so the core stays alive there when the
    // caller discards the returned handle.
    manager.Add(core);
    return Tween(core);
}

// Callers name T explicitly, because a lambda cannot deduce the T of std::function<T()>. Once T is
// fixed, the lambda converts.
template <class T>
Tween StartValue(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Start<ValueTween<T>>(target, std::move(getter), std::move(setter), end, duration);
}
}  // namespace

Tween Tweens::Move(Transform& transform, Vector3 end, float duration) {
    // The lambdas outlive this call, so they hold a copy of the pointer. The same pointer is the
    // target, so KillTweensOf must be given the transform to match its id.
    Transform* t = &transform;
    return StartValue<Vector3>(t, [t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, end, duration);
}

Tween Tweens::MoveLocal(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return StartValue<Vector3>(
        t, [t] { return t->LocalPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, end, duration);
}

namespace {
// One world axis of a transform, the others left as they are at each step.
Tween MoveAxis(Transform& transform, float Vector3::*axis, float end, float duration) {
    Transform* t = &transform;
    return StartValue<float>(
        t, [t, axis] { return t->Position().*axis; },
        [t, axis](float v) {
            // Read afresh for each write. A position saved at the start would undo what a MoveY
            // running beside this MoveX had just written.
            Vector3 p = t->Position();
            p.*axis = v;
            t->SetPosition(p);
        },
        end, duration);
}
}  // namespace

Tween Tweens::MoveX(Transform& transform, float end, float duration) { return MoveAxis(transform, &Vector3::x, end, duration); }
Tween Tweens::MoveY(Transform& transform, float end, float duration) { return MoveAxis(transform, &Vector3::y, end, duration); }
Tween Tweens::MoveZ(Transform& transform, float end, float duration) { return MoveAxis(transform, &Vector3::z, end, duration); }

Tween Tweens::Jump(Transform& transform, Vector3 end, float height, int count, float duration) {
    Transform* t = &transform;
    return Start<JumpTween>(
        t, std::function<Vector3()>([t] { return t->Position(); }),
        std::function<void(Vector3)>([t](Vector3 p) { t->SetPosition(p); }), end, height, count, duration);
}

Tween Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return StartValue<Vector3>(
        t, [t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, end, duration);
}

Tween Tweens::Scale(Transform& transform, float end, float duration) {
    // The one number goes to all three axes, z included: 2 becomes {2, 2, 2}.
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween Tweens::Rotate(Transform& transform, float endDegrees, float duration) {
    Transform* t = &transform;
    // The angle is tweened as a plain number and never wrapped here, so a start of 90 and an end
    // of 450 give a change of 360, one full turn.
    return StartValue<float>(
        t, [t] { return t->LocalAngle(); }, [t](float a) { t->SetLocalAngle(a); }, endDegrees, duration);
}

Tween Tweens::Move(Rigidbody2D& body, Vector2 end, float duration) {
    Rigidbody2D* b = &body;
    // ValueTween calls the getter only in Startup and computes each later point from that start,
    // so a body held up by a collision does not bend the path of the tween.
    return StartValue<Vector2>(
        b, [b] { return b->Position(); }, [b](Vector2 p) { b->MovePosition(p); }, end, duration);
}

Tween Tweens::Jump(Rigidbody2D& body, Vector2 end, float height, int count, float duration) {
    Rigidbody2D* b = &body;
    // JumpTween works on Vector3, so the body's 2D position and the end point are widened on the
    // way in.
    return Start<JumpTween>(
        b, std::function<Vector3()>([b] { return Vector3(b->Position()); }),
        std::function<void(Vector3)>([b](Vector3 p) { b->MovePosition(p); }), Vector3(end), height, count, duration);
}

Tween Tweens::Fade(SpriteRenderer& renderer, float endAlpha, float duration) {
    SpriteRenderer* r = &renderer;
    return StartValue<float>(
        r, [r] { return r->GetColor().a; },
        [r](float a) {
            // Only alpha is replaced in the colour of the moment, so a tint set by other code
            // during the fade is kept.
            Color c = r->GetColor();
            c.a = a;
            r->SetColor(c);
        },
        endAlpha, duration);
}

Tween Tweens::ColorTo(SpriteRenderer& renderer, Color end, float duration) {
    SpriteRenderer* r = &renderer;
    // This writes all four channels, so a Fade running on the same renderer would compete with it
    // for alpha.
    return StartValue<Color>(r, [r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, end, duration);
}

Tween Tweens::To(Object& target, std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    // Only the target's life is watched. Anything else the getter or setter captures must live at
    // least as long as the tween.
    return StartValue<float>(&target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Object& target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float duration) {
    return StartValue<Vector2>(&target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Object& target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration) {
    return StartValue<Vector3>(&target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Object& target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
    // Each channel is interpolated separately, alpha too: from alpha 1 to 0, progress 0.25 gives
    // 0.75.
    return StartValue<Color>(&target, std::move(getter), std::move(setter), end, duration);
}

int Tweens::KillTweensOf(const Object& target, bool complete) {
    // Uses Current rather than Require, so that cleanup code can call this after the manager has
    // gone and get 0 instead of an exception.
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->KillTweensOf(target, complete) : 0;
}

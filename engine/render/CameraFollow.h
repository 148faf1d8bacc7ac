#pragma once
// Keeps the camera on its object following a target: each LateUpdate the camera's x and y move
// towards the target's (plus an offset) with exponential damping, and the lens size is applied to
// the Camera on the same object. Damping is the time in seconds to close most of the gap
// (0 follows exactly); z stays the camera's own.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Transform;

class CameraFollow : public Component {
public:
    Transform* Follow() const { return _follow.Get(); }
    void SetFollow(Transform* target);
    float Damping() const { return _damping; }
    void SetDamping(float seconds) { _damping = seconds < 0 ? 0 : seconds; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    // Jumps to the target at once (after a teleport or a scene load).
    void Snap();
    // Jumps to the target at the next LateUpdate instead of easing towards it, wherever this
    // frame's updates leave it: a new target is met at once, not swept to from far away.
    void SnapOnNextLateUpdate() { _snapPending = true; }

    // Template fields: "follow" (path of the target in the template), "damping", "offset",
    // "orthographicSize".
    const FieldTable& Fields() const override;
    void Start() override;
    void LateUpdate() override;

private:
    void ApplyLens();

    Ref<Transform> _follow;
    float _damping = 0.25f;
    Vector2 _offset;
    float _orthographicSize = 5.f;
    bool _snapPending = false;
};

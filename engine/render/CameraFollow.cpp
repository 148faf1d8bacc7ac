/*
 * Moves its object towards a target after applying the lens size to the Camera beside it. Start
 * places it on the target at once; after that each LateUpdate either carries out a pending snap or
 * eases.
 */
#include "engine/render/CameraFollow.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void CameraFollow::SetFollow(Transform* target) { _follow = target; }

void CameraFollow::SetOrthographicSize(float size) {
    _orthographicSize = size;
    ApplyLens();
}

void CameraFollow::ApplyLens() {
    // Without a Camera on the object the size is only kept; the next LateUpdate tries again.
    if (Camera* camera = GetComponent<Camera>()) camera->SetOrthographicSize(_orthographicSize);
}

void CameraFollow::Snap() {
    if (!_follow) return;
    const Vector3 target = _follow->Position();
    const Vector3 own = transform().Position();
    transform().SetPosition({target.x + _offset.x, target.y + _offset.y, own.z});
}

const FieldTable& CameraFollow::Fields() const {
    static const FieldTable table{Field::Of<&CameraFollow::_follow>("follow"), Field::Of<&CameraFollow::_damping>("damping"),
                                  Field::Of<&CameraFollow::_offset>("offset"),
                                  Field::Of<&CameraFollow::_orthographicSize>("orthographicSize")};
    return table;
}

void CameraFollow::Start() {
    ApplyLens();
    Snap();
}

void CameraFollow::LateUpdate() {
    ApplyLens();
    // Returning before the pending snap is looked at keeps the request until there is a target.
    if (!_follow) return;
    if (_snapPending) {
        _snapPending = false;
        Snap();
        return;
    }
    const Vector3 target = _follow->Position();
    const Vector3 own = transform().Position();
    const Vector2 goal{target.x + _offset.x, target.y + _offset.y};
    // Frame-rate independent smoothing: the same damping closes the same share of the gap per second.
    const float dt = Time::DeltaTime();
    // The division needs a positive damping. With damping 0.25, one step of 0.25 s closes 1 -
    // e^-1, about 63% of the gap; two steps of 0.125 s close about 39% each and leave the same
    // 37%.
    const float t = _damping <= 0 ? 1.f : 1.f - std::exp(-dt / _damping);
    transform().SetPosition({own.x + (goal.x - own.x) * t, own.y + (goal.y - own.y) * t, own.z});
}

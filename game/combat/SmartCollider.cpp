/*
 * Shifts a collider against its actor's view while the actor moves. Awake finds the actor and
 * Start records the centre and the limits. Update offsets from that fixed centre, so shifts do not
 * add up.
 */
#include "game/combat/SmartCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"

void SmartCollider::Awake() { _person = GetComponentInParent<VexCore::Person>(); }

void SmartCollider::Start() {
    _center = transform().LocalPosition();
    if (VexCore::Person* person = _person.Get()) {
        const Vector3 size = person->Bounds().size;
        _size = {size.x / 2.5f, size.y / 2.5f};
    }
}

void SmartCollider::Update() {
    VexCore::Person* person = _person.Get();
    // A standing actor keeps the last shift.
    if (!person || Ext::IsZero(person->MoveDir())) return;
    const Vector2 view = person->ViewDir();
    // x against |view.x|: the actor is turned when it looks left, which mirrors the local x.
    const float x = Mathf::Clamp(-std::fabs(view.x), -_size.x, _size.x);
    // Bounds of 1 by 2 give limits 0.4 and 0.8, so a view of (0.6, -0.5) shifts by (-0.4, 0.5).
    const float y = Mathf::Clamp(-view.y, -_size.y, _size.y);
    transform().SetLocalPosition({_center.x + x, _center.y + y, 0});
}

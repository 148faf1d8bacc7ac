/*
 * Holds a shot still from each enabling until its clip reports the start event, which gives it
 * velocity along dir and shifts its collider. OnEnable undoes both changes, so a reused bullet
 * waits again. The direction and speed are read only when the event arrives, so they have to be
 * set by then.
 */
#include "game/combat/monster/AlienmobileBullet.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/AnimationEvent.h"
#include "game/combat/AnimationEventHandler.h"

AlienmobileBullet::AlienmobileBullet() {
    lifeTime = 3;
    dir = {0, 1};
    destructible = true;
}

void AlienmobileBullet::Awake() {
    Bullet::Awake();
    _animator = GetComponentInChildren<Animator>(true);
    _collider = GetComponent<BoxCollider2D>();
    if (auto* handler = GetComponentInChildren<AnimationEventHandler>(true))
        _eventConnection = handler->OnEvent.Connect(this, &AlienmobileBullet::OnAnimationEvent);
}

void AlienmobileBullet::OnEnable() {
    Bullet::OnEnable();
    if (BoxCollider2D* box = _collider.Get()) box->SetOffset(_startOffset);
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({});
}

void AlienmobileBullet::OnAnimationEvent(const std::string& eventName) {
    // The event name is matched as a substring, so a longer name that contains it counts too. An
    // inactive bullet ignores the event and is not set moving.
    if (eventName.find(AnimationEvent::Start) == std::string::npos || !gameObject().ActiveInHierarchy()) return;
    if (Animator* animator = _animator.Get()) animator->Play("bullet_fly");
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity(dir * statusList.Spd());
    if (BoxCollider2D* box = _collider.Get()) box->SetOffset(_flyOffset);
}

const FieldTable& AlienmobileBullet::Fields() const {
    static const FieldTable table{Bullet::Fields(),
                                  {Field::Of<&AlienmobileBullet::_startOffset>("startOffset"),
                                   Field::Of<&AlienmobileBullet::_flyOffset>("flyOffset")}};
    return table;
}

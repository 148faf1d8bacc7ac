#include "game/combat/monster/HumanoidBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void HumanoidBullet::Update() {
    Bullet::Update();
    if (!gameObject().ActiveInHierarchy()) return;
    const Vector2 toEnd = _endPoint - Vector2(transform().Position());
    // A fast bullet may step over the 0.1 units around its end in one frame: past it, it is there.
    if (toEnd.Magnitude() <= ArriveDistance || Vector2::Dot(toEnd, dir) < 0) Release();
}

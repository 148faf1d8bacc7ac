/*
 * Adds a return leg to the bullet's flight: a timer of half the lifetime reverses the velocity,
 * and clearing the hit list there lets each enemy be struck again.
 */
#include "game/combat/AxeBullet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/entities/Person.h"

void AxeBullet::Run() {
    const float legSeconds = lifeTime * 0.5f;
    // Created once and rearmed on later runs; the default lifetime of 3 gives legs of 1.5 seconds.
    if (!_flyTimer) _flyTimer = std::make_unique<Timer>(legSeconds, [this] { Reverse(); }, false, true);
    _flyTimer->SetMaxTimerValue(legSeconds);
    _flyTimer->Reset();
    Bullet::Run();
    hits.clear();
}

void AxeBullet::Reverse() {
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity(body->Velocity() * -1.f);
    hits.clear();
}

void AxeBullet::HitEnemy(VexCore::Person& enemy) {
    if (std::find(hits.begin(), hits.end(), &enemy) != hits.end()) return;
    enemy.Hit(*this);
    hits.emplace_back(&enemy);
}

void AxeBullet::Update() {
    Bullet::Update();
    // The base update may have released the axe to the pool, so its leg timer must not advance.
    if (!gameObject().ActiveInHierarchy()) return;
    if (_flyTimer) _flyTimer->Update();
}

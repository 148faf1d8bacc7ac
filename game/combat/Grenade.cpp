/*
 * Turns a bullet into a thrown charge that stops at its range and blows up on contact or timeout.
 * Run records the throw point and attaches a landing circle, Update checks the distance flown, and
 * both HitEnemy and LifeTimerFinish lead to Explode. Explode deals with the enemies in reach,
 * shows the effect and ends in Release.
 */
#include "game/combat/Grenade.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/FX.h"
#include "game/combat/LandTarget.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/world/PersonCulling.h"

void Grenade::Run() {
    Bullet::Run();
    const Vector3 position = transform().Position();
    _startPoint = {position.x, position.y};
    LandTarget* target = LandTarget::Create(_startPoint, radius);
    target->transform().SetParent(&transform(), true);
    _landTarget = target;
}

void Grenade::Update() {
    Bullet::Update();
    if (!gameObject().ActiveInHierarchy()) return;
    // At its range it stops and lies there until its lifetime ends.
    if (Ext::DistanceTo(_startPoint, Ext::Vector2D(transform().Position())) >= range)
        if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({});
}

void Grenade::HitEnemy(VexCore::Person& /*enemy*/) { Explode(); }

void Grenade::LifeTimerFinish() { Explode(); }

void Grenade::Explode() {
    // Exploded already in this frame (two contacts in one delivery).
    if (!gameObject().ActiveSelf()) return;
    const Vector2 center = Ext::Vector2D(transform().Position());
    std::vector<VexCore::Person*> near;
    // The grid gives candidates and the distance test below decides: with radius 1 a person at 1.0
    // is reached, one at 1.2 is not. Without a grid nobody is, but the effect and the release
    // still follow.
    if (PersonCulling* culling = PersonCulling::TryInstance()) culling->GetPersonsInArea(center, radius, near);
    for (VexCore::Person* person : near)
        if (CheckCanHitTo(person) && Ext::DistanceTo(center, Ext::Vector2D(person->transform().Position())) <= radius)
            ExplodeTarget(*person);
    FX::GrenadeExplosion(center);
    Release();
}

void Grenade::ExplodeTarget(VexCore::Person& enemy) { enemy.Hit(*this); }

void Grenade::Release() {
    if (LandTarget* target = _landTarget.Get()) target->Free();
    // Forgotten once freed, so a later Release cannot free a pooled circle that is in use
    // elsewhere by then.
    _landTarget = nullptr;
    Bullet::Release();
}

const FieldTable& Grenade::Fields() const {
    static const FieldTable table{Bullet::Fields(), {Field::Of<&Grenade::radius>("radius"), Field::Of<&Grenade::range>("range")}};
    return table;
}

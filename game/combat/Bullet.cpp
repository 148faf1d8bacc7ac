#include "game/combat/Bullet.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WorldBorder.h"
#include "game/combat/WorldBorderCollider.h"
#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"
#include "game/items/ItemData.h"
#include "game/world/Pool.h"

namespace {

// Walls are authored with this tag; the edge of the world counts as a wall too, so that a
// bullet leaving the world ends there.
bool IsWall(GameObject& other) {
    return other.CompareTag("wall") || other.GetComponentInParent<WorldBorder>() ||
           other.GetComponent<WorldBorderCollider>();
}

}  // namespace

const IEntityData* Bullet::EntityData() const { return _data; }

void Bullet::ProcessCollision(GameObject& other) {
    VexCore::Person* enemy = VexUtils::getPerson(other);
    if (enemy && CheckCanHitTo(enemy)) {
        HitEnemy(*enemy);
        OnEnemyDamage(*enemy);
        // One health per enemy: a bullet's health is the number of enemies it passes through.
        if (destructible) AddSelfDamage(1);
    } else if (IsWall(other)) {
        statusList.KillSelf();
    }
    // Friends, the dead, the immortal and anything else are passed through.
}

void Bullet::HitEnemy(VexCore::Person& enemy) { enemy.Hit(*this); }

void Bullet::Run() {
    Rigidbody2D* body = _rigidbody2D.Get();
    if (!body) return;
    body->SetVelocity(dir * statusList.Spd());
    body->SetRotation(VexUtils::GetAngle2D(dir));
}

void Bullet::OnEnable() { _dieConnection = statusList.OnDie.Connect(this, &Bullet::Release); }

void Bullet::OnDisable() { _dieConnection.Reset(); }

void Bullet::Init(Entity* shooter, const ItemData* data) {
    _data = data;
    // Copies: the ammunition definition is shared by every shot, and the bullet writes the
    // shooter's damage, team and the like into its own list.
    if (data) statusList.SetList(*data->statusList.Copy());
    else statusList.SetList(StatusList{});
    // A pooled bullet starts each flight with only its new shooter's conditions.
    attackCondition.clear();
    SetCreator(shooter);
    ResetBullet();
}

void Bullet::SetCreator(Entity* newCreator) {
    creator = newCreator;
    if (!newCreator) return;
    const StatusList& source = newCreator->statusList;
    statusList.SetKnockback(source.Knockback());
    // The shooter's critical roll happens here, when it fires.
    statusList.SetDmg(source.Dmg());
    statusList.SetDig(source.Dig());
    statusList.SetTeam(source.Team());
    attackCondition.insert(attackCondition.end(), newCreator->attackCondition.begin(), newCreator->attackCondition.end());
}

void Bullet::ResetBullet() {
    statusList.restoreHp();
    // The timer object is kept between flights: a pooled bullet is reset many times.
    if (!lifeTimeTimer) lifeTimeTimer = std::make_unique<Timer>(lifeTime, [this] { LifeTimerFinish(); }, false, true);
    lifeTimeTimer->SetMaxTimerValue(lifeTime);
    lifeTimeTimer->Reset();
}

void Bullet::SetDirection(Vector2 value) {
    dir = value;
    transform().SetEulerAngles({0, 0, VexUtils::GetAngle2D(value)});
}

void Bullet::LifeTimerFinish() { Release(); }

void Bullet::Release() {
    // Already back (a second ending in the same frame): the pool keeps it once anyway, but its
    // place must not change.
    if (!gameObject().ActiveSelf()) return;
    Pool::Instance()->Free(gameObject());
}

void Bullet::Pause() {
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({});
    if (lifeTimeTimer) lifeTimeTimer->SetPaused(true);
}

void Bullet::Resume() {
    if (lifeTimeTimer) lifeTimeTimer->Reset();
}

void Bullet::Update() {
    Entity::Update();
    // Its death in the tick above may have sent it back to the pool.
    if (!gameObject().ActiveInHierarchy()) return;
    if (lifeTimeTimer) lifeTimeTimer->Update();
}

void Bullet::OnTriggerEnter2D(Collider2D& other) { ProcessCollision(other.gameObject()); }

void Bullet::OnCollisionEnter2D(const Collision2D& collision) { ProcessCollision(collision.gameObject()); }

const FieldTable& Bullet::Fields() const {
    static const FieldTable table{Field::Of<&Bullet::lifeTime>("lifeTime"), Field::Of<&Bullet::destructible>("destructible")};
    return table;
}

#include "game/entities/Entity.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/entities/IEntityData.h"

namespace {

constexpr float MinKnockback = 0.05f;
constexpr float KnockbackSeconds = 0.25f;

}  // namespace

void Entity::Awake() {
    _collider2D = GetComponentInChildren<Collider2D>(true);
    _rigidbody2D = GetComponentInChildren<Rigidbody2D>(true);
}

void Entity::Update() { statusList.Update(Time::DeltaTime()); }

bool Entity::Hit(Entity& attacker) {
    // The victim learns who tried, even when the hit is refused.
    killer = attacker.GetKiller();
    if (!attacker.CheckCanHitTo(this)) return false;
    lastAttacker = &attacker;
    statusList.Hit(attacker.statusList.Dmg(), true);
    const float knockback = attacker.statusList.Knockback();
    // Immobile actors (speed 0: trees, stones, turrets) are never pushed.
    if (std::fabs(knockback) > MinKnockback && statusList.Spd() > 0) ApplyKnockback(attacker, knockback);
    OnHit(attacker);
    return true;
}

void Entity::ApplyKnockback(const Entity& attacker, float knockback) {
    Rigidbody2D* body = _rigidbody2D.Get();
    if (!body) return;  // the push moves the body; an entity without one stays put
    knockTween.Kill();
    const Vector3 toAttacker = attacker.Bounds().center - Bounds().center;
    const Vector2 d = Vector2{toAttacker.x, toAttacker.y}.Normalized();
    knockTween = Tweens::Move(*body, body->Position() - d * knockback, KnockbackSeconds);
}

bool Entity::CheckCanHitTo(const Entity* other) const {
    if (!other || other->IsDestroyed()) return false;
    if (statusList.Team() == other->statusList.Team()) return false;
    if (IsDie() || other->IsDie()) return false;
    if (other->immortal) return false;
    return HasConditionsForAttack(*other);
}

bool Entity::HasConditionsForAttack(const Entity& other) const {
    // Only the kinds count: a tree that asks for dig can be hit by any amount of dig.
    for (const auto& condition : other.attackCondition)
        if (statusList.SumType(condition->type) <= 0) return false;
    return true;
}

void Entity::AddSelfDamage(float amount) { statusList.Hit(static_cast<int>(amount), true); }

std::shared_ptr<Killer> Entity::GetKiller() {
    const Entity* source = creator.Get();
    _ownKiller->Update(source ? source->EntityData() : EntityData());
    return _ownKiller;
}

::Bounds Entity::Bounds() const {
    if (const Collider2D* collider = _collider2D.Get()) return collider->Bounds();
    return ::Bounds{transform().Position(), {}};
}

bool Entity::FullHp() const { return statusList.CurrentHp() >= statusList.MaxHp(); }

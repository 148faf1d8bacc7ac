#pragma once
// Everything that can be hit: actors (Person) and projectiles. An entity carries its stats, the
// stats an attacker needs to hit it, who last hurt it, and the hit with its knockback.

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/entities/Killer.h"
#include "game/entities/StatusList.h"

class IEntityData;
class Collider2D;
class Rigidbody2D;

class Entity : public Component {
public:
    // Its definition; nullptr while it has none.
    virtual const IEntityData* EntityData() const = 0;

    // Finds the collision shape and the body on the object or its children.
    void Awake() override;
    // The stat list ticks (a hit lands here, and death is detected).
    void Update() override;

    // Applies a hit by `attacker` with its knockback; false when the hit is refused. The victim
    // takes the attacker's killer record even then.
    bool Hit(Entity& attacker);
    bool CheckCanHitTo(const Entity* other) const;
    bool HasConditionsForAttack(const Entity& other) const;
    void AddSelfDamage(float amount);
    // This entity's own record, freshly updated from its creator's definition (or its own).
    // The own record is kept apart from `killer`, which after a hit is the attacker's record:
    // refreshing that one would rename the attacker in every victim that refers to it.
    std::shared_ptr<Killer> GetKiller();

    // The bounds of its collision shape (empty at its position without one).
    ::Bounds Bounds() const;
    bool FullHp() const;
    bool IsDie() const { return statusList.IsDie(); }

    StatusList statusList;
    std::vector<std::shared_ptr<VexCore::Status>> attackCondition;
    CallbackList<Entity&> OnHit;
    bool immortal = false;
    Ref<Entity> creator;
    // What landed the last hit that was not refused: the striking actor, or its shot.
    Ref<Entity> lastAttacker;
    std::shared_ptr<Killer> killer = std::make_shared<Killer>();
    Tween knockTween;
    Tween dragTween;

protected:
    // Pushes the body away from the attacker (toward it for a negative knockback).
    void ApplyKnockback(const Entity& attacker, float knockback);

    Ref<Collider2D> _collider2D;
    Ref<Rigidbody2D> _rigidbody2D;
    std::shared_ptr<Killer> _ownKiller = killer;
};

/*
 * Update keeps the beam's length and visibility current each frame, while useLogic turns the beam
 * and deals the hit only at the attack moment.
 */
#include "game/combat/hero/DronBlaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/Targets.h"
#include "game/combat/hero/Ray.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"

using VexCore::Person;

void DronBlaster::Awake() {
    Weapon::Awake();
    _ray = GetComponentInChildren<Ray>(true);
}

void DronBlaster::Update() {
    Weapon::Update();
    Ray* ray = _ray.Get();
    if (!ray) return;
    Person* wielder = owner.Get();
    if (!wielder || !wielder->GetTargets().HasTargetsForAttack()) {
        // Leaving here also keeps FirstTargetForAttack from being asked when there is no target.
        ray->SetActive(false);
        return;
    }
    const Person* target = wielder->GetTargets().FirstTargetForAttack();
    ray->SetLength(Ext::DistanceTo(*wielder, *target));
    // A MoveDir length of 0.05 shows the beam; 0.1 or more hides it, though its length is still
    // updated.
    ray->SetActive(wielder->MoveDir().Magnitude() < StandingStill);
}

void DronBlaster::useLogic(Person& wielder) {
    Targets& targets = wielder.GetTargets();
    if (!targets.HasTargetsForAttack()) return;
    if (Ray* ray = _ray.Get()) ray->SetDirection(Ext::Vector2D(transform().Right()));
    targets.FirstTargetForAttack()->Hit(wielder);
}

Ray* DronBlaster::GetRay() const { return _ray.Get(); }

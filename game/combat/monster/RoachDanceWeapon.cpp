/*
 * Marks the ground with fires, first under the target in view and then on two rings around the
 * attack target. CreateAttackFire adds a marker to _landTargets for each spot, and that list is
 * shared: the next use, a disable or the release of a fire empties it as a whole.
 */
#include "game/combat/monster/RoachDanceWeapon.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/combat/LandTarget.h"
#include "game/combat/Targets.h"
#include "game/combat/monster/DanceBullet.h"
#include "game/combat/monster/FanAngles.h"
#include "game/entities/Person.h"
#include "game/world/GoFabric.h"

void RoachDanceWeapon::useLogic(VexCore::Person& wielder) {
    ClearLandTargets();
    Targets& targets = wielder.GetTargets();
    if (targets.HasTargetsInView()) CreateAttackFire(targets.FirstTargetInView()->transform().Position());
    for (int ring = 1; ring <= 2; ++ring) {
        _tmp = {Random::Range(-Jitter, Jitter), Random::Range(-Jitter, Jitter), 0};
        // This check also keeps the division below from meeting a count of zero.
        if (bulletsCount <= 0 || !targets.HasTargetsForAttack()) continue;
        // With 6 bullets the start lies between 0 and 60 degrees, drawn anew for each ring.
        startAngle = Random::Range(0.f, 360.f / static_cast<float>(bulletsCount));
        _targetPosition = targets.FirstTargetForAttack()->transform().Position();
        const float radius = static_cast<float>(ring) * RingStep;
        for (float a : FanAngles::Of(bulletsCount, minAngle, maxAngle, startAngle))
            CreateAttackFire(Vector2(_targetPosition) + FanAngles::Direction(a) * radius + Vector2(_tmp));
    }
}

void RoachDanceWeapon::CreateAttackFire(Vector2 position) {
    // The marker comes before the ammunition check, so a weapon without ammunition still marks the
    // spot.
    _landTargets.emplace_back(LandTarget::Create(position, MarkRadius));
    const ItemData* ammo = Ammo();
    if (!ammo) return;
    auto* fire = GoFabric::Instance()->createBullet<DanceBullet>(Owner(), ammo, {position.x, position.y, 0});
    // The first fire to be released takes down the markers of the whole use, not just its own.
    if (fire) fire->onRelease.Add(this, &RoachDanceWeapon::ClearLandTargets);
}

void RoachDanceWeapon::ClearLandTargets() {
    // A marker may be gone already, in which case its reference gives null and is skipped.
    for (const Ref<LandTarget>& marker : _landTargets)
        if (LandTarget* target = marker.Get()) target->Free();
    _landTargets.clear();
}

void RoachDanceWeapon::OnDisable() {
    Weapon::OnDisable();
    ClearLandTargets();
}

const FieldTable& RoachDanceWeapon::Fields() const {
    static const FieldTable table{Weapon::Fields(),
                                  {Field::Of<&RoachDanceWeapon::bulletsCount>("bulletsCount"),
                                   Field::Of<&RoachDanceWeapon::minAngle>("minAngle"),
                                   Field::Of<&RoachDanceWeapon::maxAngle>("maxAngle")}};
    return table;
}

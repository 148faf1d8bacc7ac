/*
 * Spawns bullets on an arc around the weapon, all aimed back at the point where it stands at that
 * moment. useLogic turns the bearing of the first attackable target into startAngle, FanAngles
 * spreads bulletsCount angles from it and the template's limits, and each angle gives one bullet
 * its spawn point, direction and end point. Without ammunition or a target nothing is fired.
 */
#include "game/combat/monster/HumanoidWeapon.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "game/combat/Targets.h"
#include "game/combat/monster/FanAngles.h"
#include "game/combat/monster/HumanoidBullet.h"
#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"
#include "game/world/GoFabric.h"

void HumanoidWeapon::useLogic(VexCore::Person& wielder) {
    Targets& targets = wielder.GetTargets();
    const ItemData* ammo = Ammo();
    if (!ammo || !targets.HasTargetsForAttack()) return;
    const VexCore::Person* target = targets.FirstTargetForAttack();
    const Vector2 p = transform().Position();
    const float angle = VexUtils::GetAngle2D(Vector2(target->transform().Position()) - p);
    // A negative bearing is moved up a full turn, so -90 becomes 270.
    startAngle = angle < 0 ? angle + 360 : angle;
    // An attack distance of 3 puts the spawn points 6 units from the weapon.
    const float radius = 2 * wielder.statusList.AtkDst();
    for (float a : FanAngles::Of(bulletsCount, minAngle, maxAngle, startAngle)) {
        const Vector2 s = p + FanAngles::Direction(a) * radius;
        auto* bullet = GoFabric::Instance()->createBullet<HumanoidBullet>(&wielder, ammo, {s.x, s.y, 0});
        if (!bullet) continue;
        bullet->SetDirection((p - s).Normalized());
        bullet->SetEndPoint(p);
        bullet->Run();
    }
}

const FieldTable& HumanoidWeapon::Fields() const {
    static const FieldTable table{Weapon::Fields(),
                                  {Field::Of<&HumanoidWeapon::bulletsCount>("bulletsCount"),
                                   Field::Of<&HumanoidWeapon::minAngle>("minAngle"),
                                   Field::Of<&HumanoidWeapon::maxAngle>("maxAngle")}};
    return table;
}

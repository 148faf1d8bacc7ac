/*
 * Throws three knives in a fan about the weapon's right-hand direction, all from its position and
 * of the kind its item consumes.
 */
#include "game/combat/hero/KnifeWeapon.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "game/combat/Bullet.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/world/GoFabric.h"

const FieldTable& KnifeWeapon::Fields() const {
    static const FieldTable table{Weapon::Fields(), {Field::Of<&KnifeWeapon::deltaAngle>("deltaAngle")}};
    return table;
}

void KnifeWeapon::useLogic(VexCore::Person& wielder) {
    const ItemData* ammo = Ammo();
    GoFabric* fabric = GoFabric::TryInstance();
    if (!ammo || !fabric) return;
    const Vector3 right = transform().Right();
    for (const int side : {-1, 0, 1}) {
        Bullet* knife = fabric->createBullet(&wielder, ammo, transform().Position());
        // A knife that could not be made is skipped, and the others still fly.
        if (!knife) continue;
        // With a deltaAngle of 15 the turns are -15, 0 and 15, so the middle knife flies straight.
        const Vector3 dir = Ext::Rotate(right, static_cast<float>(deltaAngle * side));
        knife->SetDirection({dir.x, dir.y});
        knife->Run();
    }
}

/*
 * Creates one bullet at the weapon's position on each use and aims it without running it; with no
 * ammunition, or when no bullet is made, the use does nothing.
 */
#include "game/combat/monster/HamsterWeapon.h"

#include "engine/core/Transform.h"
#include "game/combat/monster/HamsterBullet.h"
#include "game/entities/Person.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/world/GoFabric.h"

void HamsterWeapon::useLogic(VexCore::Person& wielder) {
    const ItemData* ammo = Ammo();
    if (!ammo) return;
    Bullet* bullet = GoFabric::Instance()->createBullet(&wielder, ammo, transform().Position());
    if (!bullet) return;
    bullet->Destructible(false);
    const Vector3 right = transform().Right();
    bullet->SetDirection({right.x, right.y});
}

/*
 * Drops a bubble puddle under the slime whenever its current weapon reports a use. One connection
 * listens for the actor's weapon changes and calls Follow, which moves the second connection to
 * the new weapon.
 */
#include "game/behaviour/SwampSlime.h"

#include "engine/core/Transform.h"
#include "game/combat/Bullet.h"
#include "game/combat/Weapon.h"
#include "game/entities/Person.h"
#include "game/items/ItemConst.h"
#include "game/world/GoFabric.h"

void SwampSlime::OnEnable() {
    VexCore::Person& actor = Actor();
    _weaponChangeConnection.Reset();
    _weaponChangeConnection = actor.OnWeaponChange.Connect(this, &SwampSlime::OnWeaponChange);
    // May be null here; Follow then subscribes to nothing until OnWeaponChange brings a weapon.
    Follow(actor.GetWeapon());
}

void SwampSlime::OnDisable() {
    Slime::OnDisable();
    Follow(nullptr);
    _weaponChangeConnection.Reset();
}

void SwampSlime::CreateDot() { CreateBulletHere(ItemConst::SlimeBubblesData); }

void SwampSlime::CreateBulletHere(const ItemData* data) {
    // Definitions of zones not yet built leave their handles unbound.
    if (!data) return;
    GoFabric::Instance()->createBullet(&Actor(), data, transform().Position());
}

void SwampSlime::OnWeaponChange(Weapon* weapon) { Follow(weapon); }

void SwampSlime::Follow(Weapon* weapon) {
    // Dropped before the null check, so losing the weapon also ends the old subscription.
    _useConnection.Reset();
    if (weapon) _useConnection = weapon->OnUse.Connect(this, &SwampSlime::CreateDot);
}

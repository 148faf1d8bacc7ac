#include "game/behaviour/SwampSlime.h"

#include "engine/core/Transform.h"
#include "game/combat/Bullet.h"
#include "game/combat/Weapon.h"
#include "game/entities/Person.h"
#include "game/items/ItemConst.h"
#include "game/world/GoFabric.h"

void SwampSlime::OnEnable() {
    VexCore::Person& actor = Actor();
    actor.OnWeaponChange.Remove(this, &SwampSlime::OnWeaponChange);
    actor.OnWeaponChange.Add(this, &SwampSlime::OnWeaponChange);
    Follow(actor.GetWeapon());
}

void SwampSlime::OnDisable() {
    Slime::OnDisable();
    Follow(nullptr);
    if (VexCore::Person* actor = GetPerson()) actor->OnWeaponChange.Remove(this, &SwampSlime::OnWeaponChange);
}

void SwampSlime::CreateDot() { CreateBulletHere(ItemConst::SlimeBubblesData); }

void SwampSlime::CreateBulletHere(const ItemData* data) {
    // Definitions of zones not yet built leave their handles unbound.
    if (!data) return;
    GoFabric::Instance()->createBullet(&Actor(), data, transform().Position());
}

void SwampSlime::OnWeaponChange(Weapon* weapon) { Follow(weapon); }

void SwampSlime::Follow(Weapon* weapon) {
    if (Weapon* old = _weapon.Get()) old->OnUse.Remove(this, &SwampSlime::CreateDot);
    _weapon = weapon;
    if (weapon) weapon->OnUse.Add(this, &SwampSlime::CreateDot);
}

/*
 * Keeps references to the owner's muzzles between uses and, on each use, creates a bullet at every
 * muzzle that still exists.
 */
#include "game/combat/monster/AlienmobileWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/Bullet.h"
#include "game/combat/ShootAnchor.h"
#include "game/entities/Person.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/world/GoFabric.h"

void AlienmobileWeapon::OnEquip() {
    _shootAnchors.clear();
    VexCore::Person* wielder = Owner();
    if (!wielder) return;
    std::vector<ShootAnchor*> anchors;
    wielder->gameObject().GetComponentsInChildren(anchors, true);
    for (ShootAnchor* anchor : anchors) _shootAnchors.emplace_back(anchor);
}

void AlienmobileWeapon::useLogic(VexCore::Person& wielder) {
    const ItemData* ammo = Ammo();
    if (!ammo) return;
    // An empty list is collected again here, so a use that comes before OnEquip, or after one that
    // found no owner, can still find its muzzles.
    if (_shootAnchors.empty()) OnEquip();
    for (const Ref<ShootAnchor>& muzzle : _shootAnchors) {
        const ShootAnchor* anchor = muzzle.Get();
        // A muzzle destroyed since it was collected is skipped, and the others still fire.
        if (!anchor) continue;
        Bullet* bullet = GoFabric::Instance()->createBullet(&wielder, ammo, anchor->transform().Position());
        if (!bullet) continue;
        const Vector3 right = anchor->transform().Right();
        bullet->SetDirection({right.x, right.y});
    }
}

#include "game/combat/Pistol.h"

#include "engine/core/Transform.h"
#include "game/combat/Bullet.h"
#include "game/entities/Person.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/world/GoFabric.h"

void Pistol::useLogic(VexCore::Person& wielder) {
    const ItemData* ammo = Ammo();
    if (!ammo) return;
    Bullet* bullet = GoFabric::Instance()->createBullet(&wielder, ammo, transform().Position());
    if (!bullet) return;
    const Vector3 right = transform().Right();
    // Turns the bullet's right axis to the weapon's and sends it that way.
    bullet->SetDirection({right.x, right.y});
    bullet->Run();
}

/*
 * Creates a bullet from the web trap data at the struck enemy's position, under the same creator;
 * without that data it does nothing.
 */
#include "game/combat/monster/SpiderBullet.h"

#include "engine/core/Transform.h"
#include "game/entities/Person.h"
#include "game/items/ItemConst.h"
#include "game/world/GoFabric.h"

void SpiderBullet::OnEnemyDamage(VexCore::Person& enemy) {
    if (!ItemConst::SpiderWebTrapData) return;
    GoFabric::Instance()->createBullet(creator.Get(), ItemConst::SpiderWebTrapData, enemy.transform().Position());
}

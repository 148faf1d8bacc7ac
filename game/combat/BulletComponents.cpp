/*
 * Puts bullets, grenades and the helper components around them into the component registry, each
 * type under a text name. Register keeps no state of its own and passes everything on to
 * ComponentRegistry. The calls do not use each other's results, and a derived type such as
 * ImpulseGrenade gets an entry of its own beside Grenade.
 */
#include "game/combat/BulletComponents.h"

#include "engine/core/Template.h"
#include "game/combat/AxeBullet.h"
#include "game/combat/BlinkFX.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletHolder.h"
#include "game/combat/ExplosionFX.h"
#include "game/combat/Grenade.h"
#include "game/combat/ImpulseGrenade.h"
#include "game/combat/LandTarget.h"
#include "game/combat/SmartCollider.h"
#include "game/combat/TeamIndicator.h"
#include "game/combat/WorldBorderCollider.h"
#include "game/combat/monster/AlienmobileBullet.h"
#include "game/combat/monster/DanceBullet.h"
#include "game/combat/monster/HamsterBullet.h"
#include "game/combat/monster/HumanoidBullet.h"
#include "game/combat/monster/SpiderBullet.h"

void BulletComponents::Register() {
    // The name is a plain string that is not checked against the type, so a misspelt one still
    // builds, and renaming a class leaves its registered name as it was.
    ComponentRegistry::Register<Bullet>("Bullet");
    ComponentRegistry::Register<AxeBullet>("AxeBullet");
    ComponentRegistry::Register<Grenade>("Grenade");
    ComponentRegistry::Register<ImpulseGrenade>("ImpulseGrenade");
    ComponentRegistry::Register<BulletHolder>("BulletHolder");
    ComponentRegistry::Register<LandTarget>("LandTarget");
    ComponentRegistry::Register<ExplosionFX>("ExplosionFX");
    ComponentRegistry::Register<TeamIndicator>("TeamIndicator");
    ComponentRegistry::Register<SmartCollider>("SmartCollider");
    ComponentRegistry::Register<WorldBorderCollider>("WorldBorderCollider");
    ComponentRegistry::Register<BlinkFX>("BlinkFX");
    ComponentRegistry::Register<HamsterBullet>("HamsterBullet");
    ComponentRegistry::Register<AlienmobileBullet>("AlienmobileBullet");
    ComponentRegistry::Register<HumanoidBullet>("HumanoidBullet");
    ComponentRegistry::Register<SpiderBullet>("SpiderBullet");
    ComponentRegistry::Register<DanceBullet>("DanceBullet");
}

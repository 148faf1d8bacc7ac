/*
 * Holds the hero part of the component list, one registry call per class, each under a key equal
 * to its class name.
 */
#include "game/combat/hero/HeroWeaponComponents.h"

#include "engine/core/Template.h"
#include "game/combat/hero/AreaAttackWeapon.h"
#include "game/combat/hero/Butterflynet.h"
#include "game/combat/hero/DronBlaster.h"
#include "game/combat/hero/HedgehogLauncher.h"
#include "game/combat/hero/ImpulseWeapon.h"
#include "game/combat/hero/InversionWeapon.h"
#include "game/combat/hero/KnifeWeapon.h"
#include "game/combat/hero/Ray.h"
#include "game/combat/hero/SummonStaff.h"
#include "game/combat/hero/TelekinesisWeapon.h"

// WeaponComponents::Register calls this as its last step, so a new hero weapon needs only a line
// here.
void HeroWeaponComponents::Register() {
    ComponentRegistry::Register<SummonStaff>("SummonStaff");
    ComponentRegistry::Register<HedgehogLauncher>("HedgehogLauncher");
    ComponentRegistry::Register<AreaAttackWeapon>("AreaAttackWeapon");
    ComponentRegistry::Register<DronBlaster>("DronBlaster");
    // Ray is the part DronBlaster looks for among its children, so it needs its own key for a
    // template to place it there.
    ComponentRegistry::Register<Ray>("Ray");
    ComponentRegistry::Register<KnifeWeapon>("KnifeWeapon");
    ComponentRegistry::Register<TelekinesisWeapon>("TelekinesisWeapon");
    ComponentRegistry::Register<InversionWeapon>("InversionWeapon");
    ComponentRegistry::Register<ImpulseWeapon>("ImpulseWeapon");
    ComponentRegistry::Register<Butterflynet>("Butterflynet");
}

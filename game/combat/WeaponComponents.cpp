/*
 * Binds the classes of the general and monster combat components to the string names by which
 * templates ask for them. Register makes one registry call per class and ends by handing over to
 * HeroWeaponComponents::Register, so a single call covers both lists. Nothing is created here.
 */
#include "game/combat/WeaponComponents.h"

#include "engine/core/Template.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/combat/AttackDistanceIndicator.h"
#include "game/combat/AttackerConditionChecker.h"
#include "game/combat/BodyAttack.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/combat/MeleeWeapon.h"
#include "game/combat/Pistol.h"
#include "game/combat/ShootAnchor.h"
#include "game/combat/Sword.h"
#include "game/combat/Weapon.h"
#include "game/combat/Blade.h"
#include "game/combat/monster/AlienmobileWeapon.h"
#include "game/combat/monster/ChromeThingWeapon.h"
#include "game/combat/monster/HamsterWeapon.h"
#include "game/combat/monster/HumanoidWeapon.h"
#include "game/combat/monster/RoachDanceWeapon.h"
#include "game/combat/monster/RouterTeleportWeapon.h"
#include "game/combat/monster/SlimePusher.h"
#include "game/combat/monster/TongueSword.h"
#include "game/combat/monster/ToungeWeapon.h"
#include "game/combat/hero/HeroWeaponComponents.h"

// Has to run before a template that uses one of these names is built.
void WeaponComponents::Register() {
    // The string is the key and the type argument is the class built for it, so renaming the class
    // alone leaves templates working, while changing the string cuts off those that use it.
    ComponentRegistry::Register<Weapon>("Weapon");
    ComponentRegistry::Register<MeleeWeapon>("MeleeWeapon");
    ComponentRegistry::Register<Sword>("Sword");
    ComponentRegistry::Register<Pistol>("Pistol");
    ComponentRegistry::Register<ImprovedAnimator>("ImprovedAnimator");
    ComponentRegistry::Register<AnimationEventHandler>("AnimationEventHandler");
    ComponentRegistry::Register<BodyAttack>("BodyAttack");
    ComponentRegistry::Register<ShootAnchor>("ShootAnchor");
    ComponentRegistry::Register<AttackDistanceIndicator>("AttackDistanceIndicator");
    ComponentRegistry::Register<AttackerConditionChecker>("AttackerConditionChecker");
    ComponentRegistry::Register<Blade>("Blade");
    ComponentRegistry::Register<HamsterWeapon>("HamsterWeapon");
    ComponentRegistry::Register<AlienmobileWeapon>("AlienmobileWeapon");
    ComponentRegistry::Register<HumanoidWeapon>("HumanoidWeapon");
    ComponentRegistry::Register<ChromeThingWeapon>("ChromeThingWeapon");
    ComponentRegistry::Register<RoachDanceWeapon>("RoachDanceWeapon");
    ComponentRegistry::Register<RouterTeleportWeapon>("RouterTeleportWeapon");
    ComponentRegistry::Register<SlimePusher>("SlimePusher");
    // TongueSword and ToungeWeapon are two separate classes, and each key is spelled exactly as
    // its class is.
    ComponentRegistry::Register<TongueSword>("TongueSword");
    ComponentRegistry::Register<ToungeWeapon>("ToungeWeapon");
    // The hero weapons keep their own list, and this call is what brings them in.
    HeroWeaponComponents::Register();
}

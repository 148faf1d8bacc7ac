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
#include "game/combat/hero/HeroWeaponComponents.h"

void WeaponComponents::Register() {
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
    HeroWeaponComponents::Register();
}

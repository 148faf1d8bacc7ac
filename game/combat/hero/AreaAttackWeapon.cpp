/*
 * Keeps at most one ground marker in step with the attack, since placing a new one, the attack
 * event and switching off all go through FreeLandTarget.
 */
#include "game/combat/hero/AreaAttackWeapon.h"

#include "game/combat/AnimationEvent.h"
#include "game/combat/LandTarget.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"

using VexCore::Person;

void AreaAttackWeapon::OnAttack() {
    const Person* wielder = owner.Get();
    if (!wielder) return;
    // An attack ordered again before the moment replaces its circle rather than leaving one behind.
    FreeLandTarget();
    _landTarget = LandTarget::Create(Ext::Vector2D(wielder->Bounds().center), wielder->statusList.AtkDst());
}

void AreaAttackWeapon::useLogic(Person& wielder) {
    Targets& targets = wielder.GetTargets();
    if (!targets.HasTargetsForAttack()) return;
    Person* target = targets.FirstTargetForAttack();
    // Only the first target is tried: when it cannot be shot, the blow hits nobody.
    if (wielder.CheckCanShootTo(target)) target->Hit(wielder);
}

void AreaAttackWeapon::OnAnimationEvent(const std::string& eventName) {
    // The base goes first because it runs useLogic, so the hit comes before the circle is freed.
    Weapon::OnAnimationEvent(eventName);
    if (eventName.find(AnimationEvent::Attack) != std::string::npos) FreeLandTarget();
}

void AreaAttackWeapon::OnDisable() {
    Weapon::OnDisable();
    FreeLandTarget();
}

void AreaAttackWeapon::FreeLandTarget() {
    // The reference is cleared before Free, so a repeated call finds nothing to free.
    LandTarget* marker = _landTarget.Get();
    _landTarget = nullptr;
    if (marker) marker->Free();
}

LandTarget* AreaAttackWeapon::Marker() const { return _landTarget.Get(); }

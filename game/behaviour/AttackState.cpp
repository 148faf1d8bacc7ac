/*
 * Runs one attack across updates: wait until the weapon is free, use it, wait again, finish.
 */
#include "game/behaviour/AttackState.h"

#include "game/behaviour/StateMachine.h"
#include "game/combat/AnimationEvent.h"
#include "game/entities/Person.h"

void AttackState::OnExecute() {
    shooted = false;
    VexCore::Person& actor = Actor();
    actor.SetCanMove(false);
    autoAim = machine->GetParam<bool>(StateParam::AutoAim, true);
    // The callback captures `this`; the subscription is a member, so it ends with the state.
    if (aimOnEvent) _events.Subscribe(actor, [this](const std::string& name) { OnAnimationEvent(name); });
    actor.AimToFirstTarget(true);
}

void AttackState::OnUpdate() {
    VexCore::Person& actor = Actor();
    if (!aimOnEvent && autoAim) actor.AimToFirstTarget(true);
    if (actor.WeaponInUse()) return;
    if (shooted) {
        Finish();
        return;
    }
    actor.TryUseWeapon();
    // Set whatever TryUseWeapon did, so there is one attempt per stay.
    shooted = true;
}

void AttackState::OnFinish() {
    // Undoes the movement lock set in OnExecute.
    Actor().SetCanMove(true);
    if (aimOnEvent) _events.Unsubscribe();
}

void AttackState::OnAnimationEvent(const std::string& eventName) {
    if (eventName.find(AnimationEvent::Aim) != std::string::npos) Actor().AimToFirstTarget(false);
    if (eventName.find(AnimationEvent::AttackEnd) != std::string::npos) Finish();
}

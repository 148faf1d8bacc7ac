/*
 * Moves the first target in view to the wielder's position and shows the recharge as a growing
 * circle. SetOwner takes the full size from the owner's view distance and subscribes
 * UpdateIndicator to the recharge timer, which scales the circle on each tick. Update separately
 * decides whether the circle is visible, following the attack clip.
 */
#include "game/combat/monster/RouterTeleportWeapon.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"

void RouterTeleportWeapon::SetOwner(VexCore::Person* wielder) {
    Weapon::SetOwner(wielder);
    // The subscription is kept in _tickConnection until OnUnequip resets it.
    _tickConnection = _rechargeTimer.OnTick.Connect(this, &RouterTeleportWeapon::UpdateIndicator);
    if (wielder) {
        // A view distance of 5 gives a full scale of 10 on both axes.
        const auto reach = 2 * static_cast<float>(wielder->statusList.ViewDst());
        scale = {reach, reach};
    }
}

void RouterTeleportWeapon::OnUnequip() { _tickConnection.Reset(); }

void RouterTeleportWeapon::Update() {
    Weapon::Update();
    if (GameObject* circle = indicator.Get()) {
        const ImprovedAnimator* animator = GetAnimator();
        const bool show = animator && animator->AttackPlaying();
        if (circle->ActiveSelf() != show) circle->SetActive(show);
    }
}

void RouterTeleportWeapon::UpdateIndicator(Timer& timer) {
    GameObject* circle = indicator.Get();
    if (!circle) return;
    const float length = timer.MaxTimerValue();
    // The circle grows as the timer's value falls: with a length of 4 and a value of 1 it stands
    // at 0.75 of full size. A zero length counts as complete and avoids the division.
    const float progress = length > 0 ? 1 - timer.TimerValue() / length : 1.f;
    circle->transform().SetLocalScale({scale.x * progress, scale.y * progress, 1});
}

void RouterTeleportWeapon::useLogic(VexCore::Person& wielder) {
    Targets& targets = wielder.GetTargets();
    if (!targets.HasTargetsInView()) return;
    if (VexCore::Person* target = targets.FirstTargetInView()) target->SetPosition(wielder.transform().Position());
}

const FieldTable& RouterTeleportWeapon::Fields() const {
    static const FieldTable table{Weapon::Fields(), {Field::Of<&RouterTeleportWeapon::indicator>("indicator")}};
    return table;
}

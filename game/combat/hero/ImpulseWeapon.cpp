/*
 * Ties two separate paths to one weapon. The recharge timer's ticks drive the circle's size
 * through UpdateIndicator, while Update switches the circle on and off with the attack clip. At
 * the attack moment useLogic pulls and hurts the whole view list. SetOwner adds the tick hook, and
 * OnUnequip and OnDestroy remove it.
 */
#include "game/combat/hero/ImpulseWeapon.h"

#include <memory>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"
#include "game/entities/Status.h"
#include "game/frame/VexUtils.h"

using VexCore::Operation;
using VexCore::Person;
using VexCore::Status;
using VexCore::StatusType;

const FieldTable& ImpulseWeapon::Fields() const {
    static const FieldTable table{Weapon::Fields(), {Field::Of<&ImpulseWeapon::indicator>("indicator")}};
    return table;
}

void ImpulseWeapon::SetOwner(Person* wielder) {
    Weapon::SetOwner(wielder);
    // Taken off first: a second owner must not make the indicator grow twice per step.
    _rechargeTimer.OnTick.Remove(this, &ImpulseWeapon::UpdateIndicator);
    _rechargeTimer.OnTick.Add(this, &ImpulseWeapon::UpdateIndicator);
    // Without a wielder the range is 0, which keeps the circle at zero size.
    const float range = wielder ? static_cast<float>(wielder->statusList.ViewDst()) : 0.f;
    // Doubled because the range is a radius and the scale sets the full width: a range of 3 gives
    // 6 by 6, and at half the recharge the circle is scaled 3 by 3.
    scale = {2 * range, 2 * range};
}

void ImpulseWeapon::UpdateIndicator(Timer& timer) {
    GameObject* circle = indicator.Get();
    if (!circle) return;
    const float progress = timer.GetProgress();
    circle->transform().SetLocalScale({progress * scale.x, progress * scale.y, 0});
}

void ImpulseWeapon::Update() {
    Weapon::Update();
    GameObject* circle = indicator.Get();
    if (!circle) return;
    const ImprovedAnimator* animator = GetAnimator();
    const bool show = animator && animator->AttackPlaying();
    // SetActive is called only when the state changes, not every frame.
    if (circle->ActiveSelf() != show) circle->SetActive(show);
}

void ImpulseWeapon::useLogic(Person& wielder) {
    Targets& targets = wielder.GetTargets();
    if (!targets.HasTargetsInView()) return;
    // Copied: a pull or a tick must not change the list under the walk.
    const std::vector<Ref<Person>> inView = targets.ViewDstTargets();
    for (const Ref<Person>& ref : inView) {
        Person* person = ref.Get();
        // A reference may have lost its person, and the dead are neither pulled nor hurt.
        if (!person || person->IsDie()) continue;
        VexUtils::Drag(transform(), *person, PullSeconds);
        // Straight onto its health: each person gets its own read of the damage (and crit roll).
        auto tick = std::make_shared<Status>(StatusType::curhp, Operation::sum,
                                             -static_cast<float>(wielder.statusList.Dmg()));
        // The damage was negated because the modifier is a sum: 7 damage adds -7 to curhp. It is
        // added as the pull starts, not on arrival.
        tick->isDot = true;
        tick->SetObjectId(static_cast<const Entity*>(&wielder));
        person->statusList.AddStatus(tick);
        ++_pulled;
    }
}

void ImpulseWeapon::OnUnequip() { _rechargeTimer.OnTick.Remove(this, &ImpulseWeapon::UpdateIndicator); }

// Covers a weapon destroyed without being unequipped first.
void ImpulseWeapon::OnDestroy() { _rechargeTimer.OnTick.Remove(this, &ImpulseWeapon::UpdateIndicator); }

GameObject* ImpulseWeapon::Indicator() const { return indicator.Get(); }

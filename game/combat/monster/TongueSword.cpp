/*
 * Drives a tongue that stretches out, pauses and draws back, with at most one hit per use.
 * useLogic starts the cycle by setting isUse, Update advances it through Stretch whenever
 * waitTimer has finished, and SetGrow(false) turns it round, either at full reach or on a hit.
 * ResetTongue closes the cycle at rest length and makes the weapon usable again.
 */
#include "game/combat/monster/TongueSword.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/StretchX.h"
#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"

using VexCore::Person;
using VexCore::StatusType;

void TongueSword::Start() {
    Weapon::Start();
    // The tongue is shown and hidden by its use alone, also on owners that hide their weapon
    // (which may have switched its picture off already).
    if (SpriteRenderer* picture = _spriteRenderer.Get()) picture->SetEnabled(true);
    _spriteRenderer = nullptr;
    _stretchX = GetComponentInChildren<StretchX>(true);
    // The length the tongue has at this point is taken as its rest length.
    if (StretchX* tongue = _stretchX.Get()) limit.SetMin(tongue->size.x);
    if (const Person* wielder = Owner()) limit.SetMax(1.2f * wielder->statusList.AtkDst());
    _canHit = false;
    ShowTongue(false);
}

void TongueSword::Update() {
    Weapon::Update();
    waitTimer.Update();
    if (waitTimer.Finished()) Stretch(Time::DeltaTime());
}

void TongueSword::Stretch(float dt) {
    StretchX* tongue = _stretchX.Get();
    if (!isUse || !tongue) return;
    const Person* wielder = Owner();
    const float attacksPerSecond = wielder ? wielder->statusList.SumType(StatusType::atk_spd) : 1.f;
    // Out and back in half of 0.25 / atk_spd each.
    if (attacksPerSecond > 0) Speed = (limit.Max() - limit.Min()) * 2 / (HoldSeconds / attacksPerSecond);
    if (grow) {
        tongue->size.x = std::min(tongue->size.x + Speed * dt, limit.Max());
        // Turning round restarts waitTimer, which keeps Update from calling Stretch until the hold
        // is over.
        if (tongue->size.x >= limit.Max()) SetGrow(false);
    } else {
        tongue->size.x = std::max(tongue->size.x - Speed * dt, limit.Min());
        if (tongue->size.x <= limit.Min()) ResetTongue();
    }
}

void TongueSword::useLogic(Person& wielder) {
    // A use during a running stretch is ignored, so it cannot grant a second hit.
    if (isUse) return;
    // The reach follows the attack distance the owner has now (equipment changes it).
    limit.SetMax(1.2f * wielder.statusList.AtkDst());
    // Rotation stays off until ResetTongue allows it again.
    _allowRotating = false;
    isUse = true;
    _canHit = true;
    ShowTongue(true);
}

void TongueSword::ProcessCollision(GameObject& other) {
    // A touch while the tongue is still short does not spend the hit; a later one can still count.
    if (!_canHit || Length() < MinHitLength) return;
    Person* wielder = Owner();
    Person* victim = VexUtils::getPerson(other);
    if (!wielder || !victim || victim == wielder || !wielder->CheckCanHitTo(victim)) return;
    victim->Hit(*wielder);
    // The hit is spent whatever Hit returns, and the tongue starts back from its present length.
    _canHit = false;
    SetGrow(false);
}

void TongueSword::SetGrow(bool value) {
    grow = value;
    waitTimer.Reset();
}

float TongueSword::Length() const {
    const StretchX* tongue = _stretchX.Get();
    return tongue ? tongue->size.x : 0.f;
}

void TongueSword::ResetTongue() {
    if (StretchX* tongue = _stretchX.Get()) tongue->Reset();
    grow = true;
    _allowRotating = true;
    isUse = false;
    _canHit = false;
    ShowTongue(false);
    // Finishing the timer lets the next use stretch at once instead of sitting through a leftover
    // hold.
    waitTimer.Finish();
}

void TongueSword::OnDisable() {
    Weapon::OnDisable();
    // A stretch cut short would otherwise leave isUse set, and useLogic would refuse every later
    // use.
    ResetTongue();
}

void TongueSword::ShowTongue(bool show) {
    if (StretchX* tongue = _stretchX.Get())
        if (tongue->gameObject().ActiveSelf() != show) tongue->gameObject().SetActive(show);
}

const FieldTable& TongueSword::Fields() const {
    static const FieldTable table{Weapon::Fields(), {Field::Of<&TongueSword::Speed>("Speed")}};
    return table;
}

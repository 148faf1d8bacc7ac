/*
 * Turns each use into a tweened jump of the wielder, during which the weapon's trigger can land
 * one hit. useLogic matches the animation speed to the jump time, starts the tween and places the
 * marker; OnTriggerStay2D deals the hit while the tween is active; the landing event or a disable
 * ends both tween and marker. MeasureJump has to find the clip's timing beforehand, or the
 * animation keeps its normal speed.
 */
#include "game/combat/monster/SlimePusher.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/combat/AnimationEvent.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/combat/LandTarget.h"
#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"

using VexCore::Operation;
using VexCore::Person;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {

constexpr float SlowSeconds = 5;

// The drawn width of the owner's picture, 0 without one.
float VisualWidth(const Person& owner) {
    const auto* renderer = owner.GetComponentInChildren<SpriteRenderer>();
    return renderer ? renderer->GetBounds().size.x : 0.f;
}

}  // namespace

// This status is a template that victims receive copies of. Its data id is also what
// OnTriggerStay2D looks for to tell whether a victim is already slowed.
SlimePusher::SlimePusher() : slowStatus(std::make_shared<VexCore::Status>(StatusType::spd, Operation::sum, -1.f)) {
    slowStatus->SetDataId(StatusDataId::dot_slow);
    slowStatus->SetTimeout(SlowSeconds);
}

void SlimePusher::SetOwner(Person* wielder) {
    Weapon::SetOwner(wielder);
    slowStatus->SetObjectId(static_cast<const Entity*>(wielder));
    // MeasureJump reads Owner(), so it comes after the base class has been given the wielder.
    MeasureJump();
}

void SlimePusher::Start() {
    Weapon::Start();
    Person* wielder = Owner();
    slowStatus->SetObjectId(static_cast<const Entity*>(wielder));
    _trigger = GetComponent<CircleCollider2D>();
    if (CircleCollider2D* trigger = _trigger.Get(); trigger && wielder) {
        const float width = VisualWidth(*wielder);
        // A picture 3 units wide gives a radius of 1.5; without a width the collider keeps its own
        // radius.
        if (width > 0) trigger->SetRadius(width / 2);
    }
    MeasureJump();
}

void SlimePusher::MeasureJump() {
    const Person* wielder = Owner();
    const ImprovedAnimator* animator = wielder ? wielder->GetImprovedAnimator() : nullptr;
    if (!animator) return;
    const AnimationClip* clip = animator->GetClip("jump");
    if (!clip) clip = animator->GetClip("attack");
    // Events at 0.2 and 0.7 seconds give a jump share of 0.5. A clip with fewer than two events
    // leaves the earlier value in place.
    if (clip && clip->events.size() >= 2) jumpAnimTime = clip->events[1].time - clip->events[0].time;
}

void SlimePusher::OnDisable() {
    Weapon::OnDisable();
    _moveTween.Kill();
    FreeLandTarget();
}

void SlimePusher::useLogic(Person& wielder) {
    isHit = false;
    const float attackSpeed = wielder.statusList.AtkSpd();
    // At 2 attacks per second the jump lasts 0.25 seconds, and a measured share of 0.5 then plays
    // at scale 2. An attack speed of zero or less counts as 1, giving half a second.
    jumpTimeForTween = 0.5f * (attackSpeed > 0 ? 1.f / attackSpeed : 1.f);
    attackTimeScale = jumpAnimTime > 0 ? jumpAnimTime / jumpTimeForTween : 1.f;
    UpdateWeapon(wielder.ViewDir());
    // The clip is already at its use: the rest of it, to the landing, now lasts the jump.
    if (ImprovedAnimator* animator = GetAnimator()) animator->Attack(attackTimeScale);

    // The direction is read after UpdateWeapon has received the wielder's view direction, as the
    // landing point depends on it.
    const Vector3 right = transform().Right();
    const Vector3 start = wielder.transform().Position();
    const Vector2 end = Vector2(start) + Vector2(right) * wielder.statusList.Spd();
    // An earlier jump is stopped first, so that two tweens never pull the wielder to different
    // points.
    _moveTween.Kill();
    // A wielder with a rigid body is moved through it; otherwise the transform is moved, keeping
    // its z.
    if (auto* body = wielder.GetComponent<Rigidbody2D>()) _moveTween = Tweens::Move(*body, end, jumpTimeForTween);
    else _moveTween = Tweens::Move(wielder.transform(), {end.x, end.y, start.z}, jumpTimeForTween);
    FreeLandTarget();
    _landTarget = LandTarget::Create(end, wielder.statusList.AtkDst());
}

void SlimePusher::OnTriggerStay2D(Collider2D& other) {
    Person* wielder = Owner();
    if (!wielder || isHit || !Jumping()) return;
    Person* victim = VexUtils::getPerson(other.gameObject());
    if (!victim || victim == wielder || victim->statusList.Team() == wielder->statusList.Team()) return;
    // A refused hit leaves isHit false, so a later contact in the same jump can try again.
    if (!victim->Hit(*wielder)) return;
    const StatusDataId slow = slowStatus->DataId();
    if (canSlow && !victim->statusList.HasStatus([slow](const VexCore::Status& s) { return s.DataId() == slow; }))
        victim->statusList.AddStatus(slowStatus->copy());
    isHit = true;
}

void SlimePusher::OnAnimationEvent(const std::string& eventName) {
    Weapon::OnAnimationEvent(eventName);
    // The name is searched rather than compared, so an event that merely contains the landing word
    // also counts.
    if (eventName.find(AnimationEvent::Landing) != std::string::npos) OnLanding();
}

void SlimePusher::OnLanding() {
    _moveTween.Kill();
    FreeLandTarget();
}

void SlimePusher::FreeLandTarget() {
    if (LandTarget* marker = _landTarget.Get()) marker->Free();
    _landTarget = nullptr;
}

const FieldTable& SlimePusher::Fields() const {
    static const FieldTable table{Weapon::Fields(), {Field::Of<&SlimePusher::canSlow>("canSlow")}};
    return table;
}

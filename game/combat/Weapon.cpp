/*
 * Runs a weapon's attack cycle and moves its picture along with it. Attack starts the animation
 * and the recharge timer; the animation's event later comes back through the relay to
 * OnAnimationEvent and use, which runs useLogic for the owner. Update advances the timer and poses
 * the picture, and inUse tells whether the cycle is still going. Aiming turns the weapon's own
 * transform, while the attack pose and Drop move a child picture, so they do not overwrite each
 * other.
 */
#include "game/combat/Weapon.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/combat/AnimationEvent.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/entities/Person.h"
#include "game/frame/Sound.h"
#include "game/frame/VexUtils.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/sound/SoundManager.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

// Where the blow lands in the animator's attack clip, 0 to 1; at its end without a keyed blow.
float HitMoment(const ImprovedAnimator* animator) {
    const AnimationClip* clip = animator ? animator->GetClip("attack") : nullptr;
    // Turned away before the division below, where an attack event at 0.3 s in a clip of 0.6 s
    // gives 0.5.
    if (!clip || clip->length <= 0) return 1;
    for (const AnimationEventData& e : clip->events)
        if (e.stringParameter.find(AnimationEvent::Attack) != std::string::npos) return e.time / clip->length;
    return 1;
}

// The share of the death in which the picture tips over; it fades over the whole of it.
constexpr float TipShare = 0.6f;

}  // namespace

Weapon::Weapon() = default;

Person* Weapon::Owner() const { return owner.Get(); }

void Weapon::SetOwner(Person* wielder) {
    owner = wielder;
    startUseTimer();
}

void Weapon::Awake() {
    if (!_animator) _animator = GetComponent<ImprovedAnimator>();
    _spriteRenderer = GetComponent<SpriteRenderer>();
    if (!_spriteRenderer) _spriteRenderer = GetComponentInChildren<SpriteRenderer>(true);
    // Only a picture on a child object becomes the view; one on the weapon's own object shares the
    // transform that UpdateWeapon turns, so it gets no attack pose. The rest position and angle
    // are the base for each pose.
    if (SpriteRenderer* renderer = _spriteRenderer.Get(); renderer && &renderer->gameObject() != &gameObject()) {
        _view = &renderer->transform();
        _viewRestPosition = renderer->transform().LocalPosition();
        _viewRestAngle = renderer->transform().LocalAngle();
    }
}

void Weapon::Start() {
    const ImprovedAnimator* animator = _animator.Get();
    attackAnimLen = animator ? animator->GetClipLength("attack") : 1.f;
    _hitAt = HitMoment(animator);
    // OnEnable may have run before the relay could be found, so the connection is made again here.
    Subscribe();
}

void Weapon::OnEnable() { Subscribe(); }

void Weapon::OnDisable() { Unsubscribe(); }

void Weapon::Update() {
    // A timer above zero itself counts as use, so once started it keeps running down to the end.
    if (inUse()) {
        updateInUse();
        _rechargeTimer.Update();
    }
    EnableView(ViewEnabled);
    ApplyAttackPose();
}

Transform* Weapon::View() const { return _view.Get(); }

AttackPose Weapon::CurrentAttackPose() const {
    const ImprovedAnimator* animator = _animator.Get();
    if (_dropped || !animator || !animator->AttackPlaying()) return {};
    const Animator* clips = animator->GetAnimator();
    return AttackPose::At(AttackMotion(), std::min(clips->GetCurrentStateInfo(0).normalizedTime, 1.f), _hitAt);
}

void Weapon::ApplyAttackPose() {
    Transform* view = _view.Get();
    if (!view || _dropped) return;
    // About the hand (the weapon's origin), then along the aim.
    const AttackPose pose = CurrentAttackPose();
    const bool atRest = pose.angle == 0 && pose.shift == 0;
    // The first frame back at rest is still written, which returns the picture from its last pose;
    // later rest frames are skipped.
    if (atRest && _viewAtRest) return;
    _viewAtRest = atRest;
    view->SetLocalPosition(Mathf::RotateAboutZ(_viewRestPosition, pose.angle) + Vector3{pose.shift, 0, 0});
    view->SetLocalAngle(_viewRestAngle + pose.angle);
}

void Weapon::Drop(float groundY, float seconds) {
    if (_dropped) return;
    // Keeps the attack pose from writing over the tweens below and makes a second Drop do nothing.
    _dropped = true;
    _allowRotating = false;
    // A weapon drawn as part of its wielder's body (or not at all) falls with the body's own
    // animation; without a tween manager (a bare test world) the picture stops where it is.
    Transform* picture = _view.Get();
    if (!picture || !TweenManager::Current()) return;
    // With 1 s given, the picture tips for 0.6 s and fades for the full second.
    const float tip = seconds * TipShare;
    Tweens::MoveY(*picture, groundY, tip).SetEase(Ease::InQuad);
    Tweens::Rotate(*picture, picture->LocalAngle() - 90, tip).SetEase(Ease::InQuad);
    if (SpriteRenderer* renderer = _spriteRenderer.Get()) Tweens::Fade(*renderer, 0, seconds);
}

void Weapon::OnAnimationEvent(const std::string& eventName) {
    if (eventName.find(AnimationEvent::Attack) != std::string::npos) use();
}

void Weapon::Attack() {
    // Keeps inUse true until the event reaches use, even if the timer runs out first.
    prepareToAttack = true;
    if (ImprovedAnimator* animator = _animator.Get()) animator->Attack(CalcAnimAttackSpeed());
    startUseTimer();
    OnAttack();
}

bool Weapon::inUse() const {
    if (_rechargeTimer.TimerValue() > 0 || prepareToAttack) return true;
    const ImprovedAnimator* animator = _animator.Get();
    return animator && animator->AttackPlaying();
}

// Attack speed 2 and a recharge of 0.3 give 1 / 2 + 0.3 = 0.8 s. Without an owner the earlier
// maximum stays and the timer still restarts.
void Weapon::startUseTimer() {
    // One attack period plus the pause after it; an attack speed of 0 never comes round again.
    if (const Person* wielder = owner.Get())
        _rechargeTimer.SetMaxTimerValue(1.f / wielder->statusList.SumType(StatusType::atk_spd) +
                                        wielder->statusList.SumType(StatusType::recharge));
    _rechargeTimer.Reset();
}

float Weapon::CalcAnimAttackSpeed() const {
    const Person* wielder = owner.Get();
    // A clip of 0.8 s at attack speed 2 plays at 1.6 and so lasts 0.5 s, one attack period.
    return attackAnimLen * (wielder ? wielder->statusList.SumType(StatusType::atk_spd) : 1.f);
}

void Weapon::UpdateWeapon(Vector2 dir) {
    if (!_allowRotating) return;
    // Under a wielder turned to face left the local angle is mirrored, so it is taken from 180.
    const float a = transform().Turned() ? 180.f : 0.f;
    const float theta = VexUtils::GetAngle2D(dir);
    // Aiming at 150 degrees while turned gives a local 30, which the mirroring shows as 150.
    transform().SetLocalAngle(a > 0 ? a - theta : theta);
}

void Weapon::UpdateScale(float heroScale) {
    const Person* wielder = owner.Get();
    const float size = wielder ? wielder->statusList.SumType(StatusType::itemsize) : 0.f;
    // Cancels the wielder's scale: size 1.5 under a heroScale of 2 gives 0.75. A size of 0 or less
    // counts as 1, and heroScale must not be 0.
    const float s = (size > 0 ? size : 1.f) / heroScale;
    transform().SetLocalScale({s, s, s});
}

void Weapon::EnableView(bool b) {
    if (SpriteRenderer* renderer = _spriteRenderer.Get())
        if (renderer->Enabled() != b) renderer->SetEnabled(b);
}

bool Weapon::RequireConsumableItem() const {
    const ItemData* data = item ? item->Data() : nullptr;
    return data && data->consumeItem.count > 0;
}

const ItemData* Weapon::Ammo() const {
    const ItemData* data = item ? item->Data() : nullptr;
    return data ? data->consumeItem.itemData : nullptr;
}

void Weapon::PlaySound() {
    const ItemData* data = item ? item->Data() : nullptr;
    if (!data || data->useSound == Sound::none) return;
    // Straight to the mixer until the game's sound service (with the sound switch) exists.
    SoundManager::Play(data->useSound);
}

void Weapon::CheckAndPlaySound() {
    if (_autoPlaySound) PlaySound();
}

void Weapon::OnWeaponUse() { OnUse(); }

ImprovedAnimator* Weapon::GetAnimator() const { return _animator.Get(); }

void Weapon::SetAnimator(ImprovedAnimator* animator) {
    // The connection belongs to the old animator's relay, so it ends before the change; an
    // inactive weapon connects later in OnEnable.
    Unsubscribe();
    _animator = animator;
    _hitAt = HitMoment(animator);
    if (IsActiveAndEnabled()) Subscribe();
}

void Weapon::use() {
    // Cleared first, so an Attack started from useLogic or an OnUse handler keeps its own mark.
    // Without an owner the sound and the callback still run.
    prepareToAttack = false;
    if (Person* wielder = owner.Get()) useLogic(*wielder);
    CheckAndPlaySound();
    OnWeaponUse();
}

const FieldTable& Weapon::Fields() const {
    static const FieldTable table{Field::Of<&Weapon::_autoPlaySound>("autoPlaySound"),
                                  Field::Of<&Weapon::_allowRotating>("allowRotating"),
                                  Field::Of<&Weapon::ViewEnabled>("viewEnabled")};
    return table;
}

void Weapon::Subscribe() {
    // Ended first, so that enabling after Start never subscribes twice.
    Unsubscribe();
    if (ImprovedAnimator* animator = _animator.Get())
        if (AnimationEventHandler* relay = animator->EventHandler())
            _relayConnection = relay->OnEvent.Connect(this, &Weapon::OnAnimationEvent);
}

void Weapon::Unsubscribe() { _relayConnection.Reset(); }

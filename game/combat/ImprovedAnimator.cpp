/*
 * Drives the animator on the same object. Attack, SetAnimationSpeed and Update share SpeedMap: the
 * first two store a speed per state hash, and Update applies the one for the current state. Awake
 * must run first to find the animator and the event relay; without an animator the triggers and
 * parameters do nothing and the look-ups return fallbacks.
 */
#include "game/combat/ImprovedAnimator.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/combat/AnimationKey.h"

void ImprovedAnimator::Awake() {
    _animator = GetComponent<Animator>();
    _animationEventHandler = GetComponent<AnimationEventHandler>();
    // A culled actor resumes its animation where it was when it comes back into view.
    SetKeepAnimatorControllerStateOnDisable(true);
}

void ImprovedAnimator::Update() {
    Animator* animator = _animator.Get();
    if (!animator) return;
    // The speed belongs to the animator, not to a state, so it is set again each frame; a state
    // without an entry goes back to 1 instead of keeping the attack's speed.
    const auto it = SpeedMap.find(CurrentAnimationHash());
    animator->SetSpeed(it == SpeedMap.end() ? 1.f : it->second);
}

void ImprovedAnimator::Attack(float speed) {
    // Stored before the check, so a new speed also reaches an attack that is already playing, at
    // the next Update.
    SpeedMap[AnimationKey::Attack] = speed;
    // Re-firing while the attack plays would queue a second attack right after this one.
    if (!AttackPlaying())
        if (Animator* animator = _animator.Get()) animator->SetTrigger(AnimationKey::Attack);
}

void ImprovedAnimator::Die() {
    if (IsPlaying(AnimationKey::Die)) return;
    if (Animator* animator = _animator.Get()) animator->SetTrigger(AnimationKey::Die);
}

bool ImprovedAnimator::IsPlaying(int hash) const { return CurrentAnimationHash() == hash; }

bool ImprovedAnimator::AttackPlaying() const { return IsPlaying(AnimationKey::Attack); }

void ImprovedAnimator::SetAnimationSpeed(int animationHash, float speed) { SpeedMap[animationHash] = speed; }

void ImprovedAnimator::SetSpeedParamater(float val) {
    if (Animator* animator = _animator.Get()) animator->SetFloat(AnimationKey::Speed, val);
}

void ImprovedAnimator::SetAttackTypeParameter(int type) {
    if (Animator* animator = _animator.Get()) animator->SetInteger(AnimationKey::AttackType, type);
}

void ImprovedAnimator::SetTrigger(const std::string& trigger) {
    if (Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

const AnimationClip* ImprovedAnimator::GetClip(const std::string& pref) const {
    const Animator* animator = _animator.Get();
    if (!animator) return nullptr;
    // The first clip whose name contains the text wins, and case counts: "attack" finds
    // "hero_attack" but not "Attack".
    for (const auto& clip : animator->AnimationClips())
        if (clip->name.find(pref) != std::string::npos) return clip.get();
    return nullptr;
}

float ImprovedAnimator::GetClipLength(const std::string& pref) const {
    const AnimationClip* clip = GetClip(pref);
    // A missing clip counts as one second long, so speeds computed from the length stay usable.
    return clip ? clip->length : 1.f;
}

bool ImprovedAnimator::HasAttackEvent() const {
    const Animator* animator = _animator.Get();
    if (!animator || animator->AnimationClips().empty()) return false;
    for (const AnimationEventData& e : animator->AnimationClips().front()->events)
        if (e.stringParameter.find("Attack") != std::string::npos) return true;
    return false;
}

void ImprovedAnimator::SetKeepAnimatorControllerStateOnDisable(bool keep) {
    if (Animator* animator = _animator.Get()) animator->SetKeepAnimatorControllerStateOnDisable(keep);
}

int ImprovedAnimator::CurrentAnimationHash() const {
    const Animator* animator = _animator.Get();
    // Without an animator the hash is 0, so IsPlaying is false for any other hash.
    return animator ? animator->CurrentStateHash(0) : 0;
}

Animator* ImprovedAnimator::GetAnimator() const { return _animator.Get(); }

AnimationEventHandler* ImprovedAnimator::EventHandler() const { return _animationEventHandler.Get(); }

#include "game/combat/Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/combat/AnimationEvent.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/entities/Person.h"
#include "game/frame/Sound.h"
#include "game/frame/VexUtils.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"

using VexCore::Person;
using VexCore::StatusType;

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
}

void Weapon::Start() {
    const ImprovedAnimator* animator = _animator.Get();
    attackAnimLen = animator ? animator->GetClipLength("attack") : 1.f;
    Subscribe();
}

void Weapon::OnEnable() { Subscribe(); }

void Weapon::OnDisable() { Unsubscribe(); }

void Weapon::Update() {
    if (inUse()) {
        updateInUse();
        _rechargeTimer.Update();
    }
    EnableView(ViewEnabled);
}

void Weapon::OnAnimationEvent(const std::string& eventName) {
    if (eventName.find(AnimationEvent::Attack) != std::string::npos) use();
}

void Weapon::Attack() {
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

void Weapon::startUseTimer() {
    // One attack period plus the pause after it; an attack speed of 0 never comes round again.
    if (const Person* wielder = owner.Get())
        _rechargeTimer.SetMaxTimerValue(1.f / wielder->statusList.SumType(StatusType::atk_spd) +
                                        wielder->statusList.SumType(StatusType::recharge));
    _rechargeTimer.Reset();
}

float Weapon::CalcAnimAttackSpeed() const {
    const Person* wielder = owner.Get();
    return attackAnimLen * (wielder ? wielder->statusList.SumType(StatusType::atk_spd) : 1.f);
}

void Weapon::UpdateWeapon(Vector2 dir) {
    if (!_allowRotating) return;
    // Under a wielder turned to face left the local angle is mirrored, so it is taken from 180.
    const float a = transform().Turned() ? 180.f : 0.f;
    const float theta = VexUtils::GetAngle2D(dir);
    transform().SetLocalAngle(a > 0 ? a - theta : theta);
}

void Weapon::UpdateScale(float heroScale) {
    const Person* wielder = owner.Get();
    const float size = wielder ? wielder->statusList.SumType(StatusType::itemsize) : 0.f;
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

void Weapon::PlaySound() {
    const ItemData* data = item ? item->Data() : nullptr;
    if (!data || data->useSound == Sound::none) return;
    // Straight to the mixer until the game's sound service (with the sound switch) exists.
    if (Audio* audio = Audio::Current()) audio->PlayOneShot(std::string(SoundName(data->useSound)));
}

void Weapon::CheckAndPlaySound() {
    if (_autoPlaySound) PlaySound();
}

void Weapon::OnWeaponUse() { OnUse(); }

ImprovedAnimator* Weapon::GetAnimator() const { return _animator.Get(); }

void Weapon::SetAnimator(ImprovedAnimator* animator) {
    Unsubscribe();
    _animator = animator;
    if (IsActiveAndEnabled()) Subscribe();
}

void Weapon::use() {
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
    // Removed first, so that enabling after Start never subscribes twice.
    Unsubscribe();
    if (ImprovedAnimator* animator = _animator.Get())
        if (AnimationEventHandler* relay = animator->EventHandler()) {
            relay->OnEvent.Add(this, &Weapon::OnAnimationEvent);
            _subscribedRelay = relay;
        }
}

void Weapon::Unsubscribe() {
    if (AnimationEventHandler* relay = _subscribedRelay.Get()) relay->OnEvent.Remove(this, &Weapon::OnAnimationEvent);
    _subscribedRelay.Reset();
}

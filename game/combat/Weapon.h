#pragma once
// Base of every weapon: a component on the weapon's object in an actor's hand, or on the actor
// itself for monsters that fight with their body. Attack() starts the attack clip at the speed
// that makes it last one attack period and starts the recharge; the clip's keyed "AttackEvent"
// runs the kind's useLogic; the weapon stays in use until the recharge, the attack state and the
// attack moment are all over.

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/frame/Timer.h"

class AnimationEventHandler;
class ImprovedAnimator;
class Item;
class SpriteRenderer;
namespace VexCore {
class Person;
}

class Weapon : public Component {
public:
    Weapon();

    virtual VexCore::Person* Owner() const;
    // Stores the wielder and starts the recharge, so a freshly equipped weapon waits one period.
    virtual void SetOwner(VexCore::Person* owner);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Template fields: "autoPlaySound", "allowRotating", "viewEnabled" (bools).
    const FieldTable& Fields() const override;

    virtual void OnAnimationEvent(const std::string& eventName);
    virtual void OnAttack() {}
    virtual void useLogic(VexCore::Person& owner) { (void)owner; }
    virtual void updateInUse() {}
    virtual void OnUnequip() {}
    virtual void OnEquip() {}

    void Attack();
    bool inUse() const;
    void startUseTimer();
    float CalcAnimAttackSpeed() const;
    void UpdateWeapon(Vector2 dir);
    void UpdateScale(float heroScale);
    void EnableView(bool b);
    bool RequireConsumableItem() const;
    void PlaySound();
    void CheckAndPlaySound();
    void OnWeaponUse();

    // The animator that plays the attack: its own, or the wielder's while its picture is hidden.
    ImprovedAnimator* GetAnimator() const;
    void SetAnimator(ImprovedAnimator* animator);
    bool AllowRotating() const { return _allowRotating; }
    void SetAllowRotating(bool allow) { _allowRotating = allow; }

    CallbackList<> OnUse;
    std::shared_ptr<Item> item;
    bool ViewEnabled = true;
    float attackAnimLen = 1;
    bool prepareToAttack = false;

protected:
    // prepareToAttack = false; useLogic; the use sound; OnUse.
    void use();

    Ref<VexCore::Person> owner;
    Timer _rechargeTimer{1, nullptr, false, false};
    Ref<ImprovedAnimator> _animator;
    Ref<SpriteRenderer> _spriteRenderer;
    bool _autoPlaySound = true;
    bool _allowRotating = true;

private:
    // Listens to the relay of the current animator, never twice.
    void Subscribe();
    void Unsubscribe();

    Ref<AnimationEventHandler> _subscribedRelay;
};

#pragma once
// Base of every weapon: a component on the weapon's object in an actor's hand, or on the actor
// itself for monsters that fight with their body. Attack() starts the attack clip at the speed
// that makes it last one attack period and starts the recharge; the clip's keyed "AttackEvent"
// runs the kind's useLogic; the weapon stays in use until the recharge, the attack state and the
// attack moment are all over.
//
// While the attack clip plays, the weapon's picture (its child that holds the sprite) moves by
// the kind's AttackMotion: a blade swings about the hand onto the blow, a gun kicks back on the
// shot; between attacks it is at rest where the template put it. When the wielder dies, the
// picture tips over to the ground and fades with the body (Drop).

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/combat/AttackPose.h"
#include "game/frame/Timer.h"

class AnimationEventHandler;
class ImprovedAnimator;
class Item;
class ItemData;
class SpriteRenderer;
class Transform;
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
    virtual void useLogic(VexCore::Person& wielder) { (void)wielder; }
    virtual void updateInUse() {}
    virtual void OnUnequip() {}
    virtual void OnEquip() {}
    // How its picture moves through an attack; none for the plain weapon.
    virtual AttackPose::Motion AttackMotion() const { return AttackPose::Motion::None; }

    void Attack();
    bool inUse() const;
    void startUseTimer();
    float CalcAnimAttackSpeed() const;
    void UpdateWeapon(Vector2 dir);
    void UpdateScale(float heroScale);
    void EnableView(bool b);
    bool RequireConsumableItem() const;
    // The bullet kind it fires: what its own item consumes; nullptr when it consumes nothing.
    const ItemData* Ammo() const;
    void PlaySound();
    void CheckAndPlaySound();
    void OnWeaponUse();

    // The animator that plays the attack: its own, or the wielder's while its picture is hidden.
    ImprovedAnimator* GetAnimator() const;
    void SetAnimator(ImprovedAnimator* animator);
    bool AllowRotating() const { return _allowRotating; }
    void SetAllowRotating(bool allow) { _allowRotating = allow; }

    // The picture's node when it is a child of the weapon (what the attack moves), else nullptr.
    Transform* View() const;
    // The pose of the picture now: from the attack clip while it plays, at rest otherwise.
    AttackPose CurrentAttackPose() const;
    // The wielder died: the weapon stops following the attacks and the aim, and its picture
    // (when it is a child) tips over onto the ground at `groundY` (world) and fades out over
    // `seconds`.
    void Drop(float groundY, float seconds);
    bool Dropped() const { return _dropped; }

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
    // Puts the picture at the current attack pose about the hand.
    void ApplyAttackPose();
    // Listens to the relay of the current animator, never twice.
    void Subscribe();
    void Unsubscribe();

    Connection _relayConnection;
    Ref<Transform> _view;
    // The picture's place and turn under the weapon at rest, as the template put it.
    Vector3 _viewRestPosition{};
    float _viewRestAngle = 0;
    // Where the blow lands in the attack clip, 0 to 1.
    float _hitAt = 1;
    bool _dropped = false;
    bool _viewAtRest = true;  // the picture sits where the template put it
};

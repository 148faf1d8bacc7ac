#pragma once
// An item lying in the world: a pooled pickup that hops out of whatever dropped it, waits on
// the ground for up to two minutes and flies to the first actor that may take it.
//
// States: in the pool (inactive, no item); hopping (collider off, cannot be claimed); waiting
// (collider on, no looter); flying to its looter. It goes back to the pool when picked up or
// when its lifetime ends.
//
// A press on a waiting loot (a tap, or a click: the user interface's hit-testing finds it by its
// collider) claims it for the hero. The press is the loot's: the joystick does not start from it.

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "game/frame/Timer.h"

class Collider2D;
class GameObject;
class Item;
class SpriteRenderer;
class Transform;
namespace VexCore {
class Person;
}

class Loot final : public Component, public IPointerDownHandler {
public:
    static constexpr float LifeTime = 120;  // seconds on the ground
    // Closer than this to its looter, the loot is taken.
    static constexpr float PickUpDistance = 0.1f;

    // Who a loot flies to: the looter's node and the actor.
    struct Looter {
        Ref<Transform> transform;
        Ref<VexCore::Person> person;
        // The looter's node still exists.
        bool IsValid() const { return static_cast<bool>(transform); }
    };

    Loot();

    std::shared_ptr<::Item> Item() const { return _item; }
    // Carries the item and shows its icon.
    void SetItem(std::shared_ptr<::Item> item);
    // The hop out: a jump to a random point within one unit, collider off until it lands.
    void JumpAction();
    // Into the looter's inventory with a "+N" text and a sound; when the inventory filled up on
    // the way it hops again and waits for another claim.
    void PickUp(VexCore::Person& looter);
    // Whether `person` may take the item now. A living picker whose inventory cannot take it
    // is told "Inventory Is Full".
    static bool CheckPerson(VexCore::Person* person, const ::Item& item);
    // Forgets looter and item and goes back to the pool.
    void Release();
    // An actor touched or tapped the loot: its master (for pets and summons) or itself becomes
    // the looter, unless it may not take the item or someone else already claimed it.
    void Claim(VexCore::Person& claimant);
    // The looter it flies to (empty handles while nobody claimed it).
    const Looter& CurrentLooter() const { return _looter; }
    float Speed() const { return _speed; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    // The player pressed on the loot: the hero claims it.
    void OnPointerDown(PointerEventData& eventData) override;
    // Field: "speed" (world units per second toward the looter).
    const FieldTable& Fields() const override;

private:
    void OnEnter(GameObject& other);
    void SetColliderEnabled(bool enabled);

    Ref<SpriteRenderer> ren;
    Ref<Collider2D> _collider;
    std::shared_ptr<::Item> _item;
    float _speed = 10;
    Looter _looter;
    Timer _lifeTimeTimer;
    Tween _jumpTween;
};

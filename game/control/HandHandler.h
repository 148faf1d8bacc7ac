#pragma once
// The hand of an actor that holds a weapon: while it holds one, a fake hand drawn over the
// weapon sticks to the weapon's picture and the actor's own hand is hidden; without one, the
// actor's own hand shows again.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

class GameObject;
class SpriteRenderer;
class Transform;
class Weapon;
namespace VexCore {
class Person;
}

class HandHandler : public Component {
public:
    // What the fake hand follows: the weapon's "view" child, else the weapon's own node; nullptr
    // without a weapon.
    Transform* FollowTransform() const;
    SpriteRenderer* RealHandRenderer() const;
    GameObject* FakeHand() const;
    void SetHands(SpriteRenderer* realHand, GameObject* fake);

    // Fields: "realHandRenderer" (path of the object whose sprite is the actor's own hand),
    // "fakeHand" (path of the hand drawn over the weapon).
    const FieldTable& Fields() const override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // After the weapon turned and moved this frame.
    void LateUpdate() override;

private:
    void OnWeaponChange(Weapon* weapon);

    Ref<VexCore::Person> _person;
    Connection _weaponChangeConnection;  // to the person's weapon changes, while enabled
    Ref<Transform> followTransform;
    Ref<SpriteRenderer> realHandRenderer;
    Ref<GameObject> fakeHand;
};

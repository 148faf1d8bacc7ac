#pragma once
// The base of zones that react to the hero: a trigger circle of CheckRadius world units that it
// makes for itself, and hooks for when the hero comes in and goes out. Other actors are ignored.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CircleCollider2D;
class GameObject;
namespace VexCore {
class Person;
}

class InteractiveObject : public Component {
public:
    static constexpr float CheckRadius = 0.5f;  // world units

    // The hero while it is inside, else nullptr.
    VexCore::Person* TargetPerson() const;
    CircleCollider2D* Trigger() const;

    // Adds the trigger circle (its local radius undoes the object's x scale), then OnAwake;
    // `owner` is the actor on the same object.
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

    Ref<VexCore::Person> owner;

protected:
    virtual void OnAwake() {}
    virtual void OnUpdate() {}
    virtual void OnPersonEnter(VexCore::Person& other) { (void)other; }
    virtual void OnPersonExit(VexCore::Person& other) { (void)other; }

private:
    void Enter(GameObject& other);
    void Exit(GameObject& other);

    Ref<CircleCollider2D> _trigger;
    Ref<VexCore::Person> _targetPerson;
};

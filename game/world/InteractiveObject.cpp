/*
 * Turns trigger and collision events into enter and exit hooks for the hero alone. All four
 * physics callbacks end in Enter or Exit, which look up the actor behind the object and drop
 * anyone but the hero.
 */
#include "game/world/InteractiveObject.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/frame/VexUtils.h"

VexCore::Person* InteractiveObject::TargetPerson() const { return _targetPerson.Get(); }

CircleCollider2D* InteractiveObject::Trigger() const { return _trigger.Get(); }

void InteractiveObject::Awake() {
    CircleCollider2D* trigger = gameObject().AddComponent<CircleCollider2D>();
    trigger->SetIsTrigger(true);
    // The collider scales with its object: at x scale 2 the local radius is 0.5 / 2 = 0.25. A
    // mirrored object has a negative scale, hence fabs; zero must not be divided by.
    const float scale = std::fabs(transform().LossyScale().x);
    trigger->SetRadius(scale > 0 ? CheckRadius / scale : CheckRadius);
    _trigger = trigger;
    OnAwake();
    // Set after OnAwake, so that hook cannot read `owner` yet.
    owner = GetComponent<VexCore::Person>();
}

void InteractiveObject::Update() { OnUpdate(); }

void InteractiveObject::OnTriggerEnter2D(Collider2D& other) { Enter(other.gameObject()); }
void InteractiveObject::OnTriggerExit2D(Collider2D& other) { Exit(other.gameObject()); }
void InteractiveObject::OnCollisionEnter2D(const Collision2D& collision) { Enter(collision.gameObject()); }
void InteractiveObject::OnCollisionExit2D(const Collision2D& collision) { Exit(collision.gameObject()); }

void InteractiveObject::Enter(GameObject& other) {
    VexCore::Person* person = VexUtils::getPerson(other);
    if (!person || !Ext::IsHero(*person)) return;
    _targetPerson = person;
    OnPersonEnter(*person);
}

void InteractiveObject::Exit(GameObject& other) {
    VexCore::Person* person = VexUtils::getPerson(other);
    if (!person || !Ext::IsHero(*person)) return;
    // The target is cleared after the hook, so OnPersonExit can still read TargetPerson.
    OnPersonExit(*person);
    _targetPerson = nullptr;
}

/*
 * Keeps a range circle centred on one actor. Attach picks the actor, subscribes to its equip
 * changes and death, and sets the first size; after that Update moves the circle and equip changes
 * resize it. Disabling drops the subscriptions but keeps the actor, so enabling can restore them.
 */
#include "game/combat/AttackDistanceIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"

void AttackDistanceIndicator::Attach(VexCore::Person& target) {
    gameObject().SetName("ADI " + (target.Data() ? target.Data()->name : std::string()));
    // Must come before the new actor is stored: Subscribe returns early for an empty reference and
    // would leave the old connections in place.
    Unsubscribe();
    person = &target;
    Subscribe();
    Resize();
}

VexCore::Person* AttackDistanceIndicator::Person() const { return person.Get(); }

// Does nothing before Attach, while there is no actor.
void AttackDistanceIndicator::OnEnable() { Subscribe(); }

void AttackDistanceIndicator::OnDisable() { Unsubscribe(); }

void AttackDistanceIndicator::Update() {
    if (const VexCore::Person* p = person.Get()) transform().SetPosition(p->Bounds().center);
}

void AttackDistanceIndicator::Subscribe() {
    VexCore::Person* p = person.Get();
    if (!p) return;
    // Ended first: Attach and enabling may both subscribe.
    Unsubscribe();
    _personConnections = {p->OnChangeEquip.Connect(this, &AttackDistanceIndicator::OnChangeEquip),
                          p->OnDie().Connect(this, &AttackDistanceIndicator::OnPersonDie)};
}

void AttackDistanceIndicator::Unsubscribe() { _personConnections = {}; }

void AttackDistanceIndicator::Resize() {
    const VexCore::Person* p = person.Get();
    if (!p) return;
    // The circle is one unit across: scaled to the range's diameter.
    const float diameter = 2 * p->statusList.AtkDst();
    // An attack distance of 2.5 gives a scale of 5.
    transform().SetLocalScale({diameter, diameter, 0});
}

void AttackDistanceIndicator::OnChangeEquip(bool /*equipped*/) { Resize(); }

void AttackDistanceIndicator::OnPersonDie() {
    Unsubscribe();
    GameObject::Destroy(gameObject());
}

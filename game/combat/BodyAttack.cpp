/*
 * Finds the actors on both sides of a contact and destroys the zone only when Hit succeeds, so a
 * refused hit leaves it in place.
 */
#include "game/combat/BodyAttack.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"

void BodyAttack::OnTriggerEnter2D(Collider2D& other) {
    VexCore::Person* attacker = VexUtils::getPerson(gameObject());
    VexCore::Person* victim = VexUtils::getPerson(other.gameObject());
    if (!attacker || !victim) return;
    if (victim->Hit(*attacker)) GameObject::Destroy(gameObject());
}

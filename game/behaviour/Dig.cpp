/*
 * Keeps Monster's awake step but registers no states, so the machine stays empty.
 */
#include "game/behaviour/Dig.h"

#include "game/entities/Person.h"

void Dig::OnAwake() {
    Monster::OnAwake();
    VexCore::Person& actor = Actor();
    actor.canPickupLoot = false;
    actor.canUpdateCulling = false;
}

void Dig::OnStart() { SetEnabled(false); }

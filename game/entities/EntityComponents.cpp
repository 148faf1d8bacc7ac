/*
 * Ties the names used in templates to the component classes they create.
 */
#include "game/entities/EntityComponents.h"

#include "engine/core/Template.h"
#include "game/entities/Owner.h"
#include "game/entities/Person.h"

void EntityComponents::Register() {
    ComponentRegistry::Register<VexCore::Person>("Person");
    ComponentRegistry::Register<Owner>("Owner");
}

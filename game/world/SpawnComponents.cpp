/*
 * Binds the three spawn components to the type names under which templates refer to them.
 */
#include "game/world/SpawnComponents.h"

#include "engine/core/Template.h"
#include "game/world/HeroSpawner.h"
#include "game/world/PetSpawner.h"
#include "game/world/SpawnArea.h"

void SpawnComponents::Register() {
    ComponentRegistry::Register<SpawnArea>("SpawnArea");
    ComponentRegistry::Register<HeroSpawner>("HeroSpawner");
    ComponentRegistry::Register<PetSpawner>("PetSpawner");
}

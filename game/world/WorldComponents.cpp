/*
 * Binds the pool and database components to the type names templates use.
 */
#include "game/world/WorldComponents.h"

#include "engine/core/Template.h"
#include "game/items/Database.h"
#include "game/world/PoolAsset.h"

void WorldComponents::Register() {
    ComponentRegistry::Register<PoolAsset>("PoolAsset");
    ComponentRegistry::Register<Database>("Database");
}

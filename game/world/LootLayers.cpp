/*
 * Goes through all 32 layers, leaving Reach colliding with Loot alone.
 */
#include "game/world/LootLayers.h"

#include "engine/physics/PhysicsWorld.h"

void LootLayers::Configure(PhysicsWorld& world) {
    for (int layer = 0; layer < 32; ++layer) world.SetLayerCollision(Reach, layer, layer == Loot);
}

/*
 * Ties the template name "TilemapPathfindingTarget" to its component type in the registry.
 */
#include "game/navigation/NavigationComponents.h"

#include "engine/core/Template.h"
#include "game/navigation/TilemapPathfindingTarget.h"

void NavigationComponents::Register() { ComponentRegistry::Register<TilemapPathfindingTarget>("TilemapPathfindingTarget"); }

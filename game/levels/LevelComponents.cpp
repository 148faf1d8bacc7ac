/*
 * Ties three component types to the names by which templates refer to them, so each string must
 * match the templates' spelling.
 */
#include "game/levels/LevelComponents.h"

#include "engine/core/Template.h"
#include "game/levels/DungeonController.h"
#include "game/levels/Level.h"
#include "game/levels/LevelHolder.h"

void LevelComponents::Register() {
    ComponentRegistry::Register<LevelHolder>("LevelHolder");
    ComponentRegistry::Register<Level>("Level");
    ComponentRegistry::Register<DungeonController>("DungeonController");
}

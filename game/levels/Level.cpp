/*
 * Adds the run controller only where the level's object has none yet.
 */
#include "game/levels/Level.h"

#include "engine/core/GameObject.h"
#include "game/levels/DungeonController.h"

void Level::Start() {
    if (!gameObject().GetComponent<DungeonController>()) gameObject().AddComponent<DungeonController>();
}

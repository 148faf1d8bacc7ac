#pragma once
// One entry of the level list: which level, the map it is built from and its zone's material box.

#include <string>

#include "game/levels/LevelId.h"
#include "game/world/Chest.h"

struct LevelData {
    LevelId id = LevelId::None;
    // The level's map, below the data folder ("levels/herobase.tmj"); empty for a level that
    // this build does not ship (the numbered levels stand for their zones only).
    std::string prefab;
    Chest chest;
};

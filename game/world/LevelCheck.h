#pragma once
// The rules a level map keeps so that the game can play it, checked on the map file itself (no
// scene is built), by the content check, the game's start and the level tool alike:
// - every actor kind has a spawn area, and every area spawns only kinds that are defined;
// - every area has cells, and all of them are floor (tiles of "Ground"); no two areas share a
//   cell. The pet spawner is left out of these and of the walk below: it only lends its grid to
//   the pets' paths, so water and walls may lie in it;
// - every floor cell can be walked to (through floor, side by side) from the camp, the area of
//   the hero spawner.
// Areas are the objects of class SpawnArea, HeroSpawner and PetSpawner, placed and sized as the
// level builds them (LevelMap). Cells are the world's: x right from the map's left edge, y up
// from its bottom edge.

#include <string>
#include <vector>

#include "engine/render/TiledMap.h"

struct LevelActorKind {
    std::string name;  // the definition's asset name ("SlimeData")
    int zone = 0;
};

class LevelCheck {
public:
    // The map property that lists the zones whose kinds the level must spawn ("1,2"); without it,
    // every zone's.
    static constexpr const char* ZonesProperty = "zones";

    // Every fault at once, each naming its area (`object "name" (id N)`) or its cells. With no
    // `kinds`, the two rules on kinds are left out.
    static std::vector<std::string> Run(const TiledMap& map, const std::vector<LevelActorKind>& kinds);
};

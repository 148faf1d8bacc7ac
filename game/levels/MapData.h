#pragma once
// The level list: the hero base first, then one numbered level per zone in zone order, so that
// entry i (i >= 1) is zone i. Authored in the database under "mapData":
//
//   "mapData": {"levels": [{"id": "HeroBase", "prefab": "levels/herobase.tmj"},
//                          {"id": "Level1", "chest": {"zone": 1, "materialCost": 2, "materialCount": 10}}]}

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/levels/LevelData.h"

class MapData {
public:
    // How many zones the game has: the numbered entries after the hero base (never below 0).
    int ZoneCount() const { return levels.empty() ? 0 : static_cast<int>(levels.size()) - 1; }
    // The first entry of `id`, or null.
    const LevelData* Find(LevelId id) const;

    std::vector<LevelData> levels;
};

// Reads "levels", each entry "id" (a level name, required), "prefab" and "chest" (optional).
// Throws FieldError naming the entry and the field.
void from_json(const nlohmann::json& j, MapData& mapData);

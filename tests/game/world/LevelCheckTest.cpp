// The level rules on small maps: every fault named at once, each with its area or cells.

#include "game/world/LevelCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SmallMap.h"

namespace {

using nlohmann::json;

json Area(int w, int h, const std::vector<std::string>& kinds) {
    // Made an array explicitly, so that a call without kinds writes [] and not null.
    json spawners = json::array();
    for (const std::string& kind : kinds) spawners.push_back({{"id", kind}, {"count", 1}});
    return {{"spawnTime", 1}, {"size", {w, h}}, {"spawners", spawners}};
}

// Actor kinds with their zones. FrogData is the one in zone 2, so a map restricted to zone 1 may
// leave it out.
const std::vector<LevelActorKind> Kinds{{"HeroData", 1}, {"SlimeData", 1}, {"BeeData", 1}, {"FishData", 1}, {"FrogData", 2}};

// Floor in a block of 6 x 4 cells and an island of two at (8, 0) and (9, 0).
SmallMap Meadow() {
    SmallMap map(10, 4);
    // Rows run from top to bottom, so the last string is y = 0.
    map.Tiles({"Ground", {"aaaaaa....", "aaaaaa....", "aaaaaa....", "aaaaaa..aa"}});
    return map;
}

TEST(LevelCheck, NamesEveryFaultAtOnceWithItsAreaOrCells) {
    SmallMap map = Meadow();
    // An object's position is the centre of its area: Slimes at (5, 3) with size 2 x 2 covers x
    // 4-5 and y 2-3, and Bees at (6, 3) covers x 5-6, so they share x = 5. Ids follow the order of
    // adding, from Camp as 1. Pets covers the whole map and yields no fault for overlap or missing
    // floor.
    map.Object("HeroSpawner", "Camp", 1, 1, Area(2, 2, {"HeroData"}))
        .Object("SpawnArea", "Slimes", 5, 3, Area(2, 2, {"SlimeData"}))
        .Object("SpawnArea", "Bees", 6, 3, Area(2, 2, {"BeeData"}))
        .Object("SpawnArea", "Ghosts", 3, 1, Area(2, 2, {"GhostData"}))
        .Object("PetSpawner", "Pets", 5, 2, Area(10, 4, {}))
        .Object("SpawnArea", "Fish", 9, 1, Area(2, 2, {"FishData"}));
    // ElementsAre fixes the order too: faults of single areas, then shared cells, missing kinds
    // and unreachable floor. Fish appears twice, for its cells off the floor at y = 1 and for its
    // island cells at y = 0.
    const std::vector<std::string> faults = LevelCheck::Run(TiledMap::Parse(map.Json(), "meadow.tmj"), Kinds);
    EXPECT_THAT(faults, ::testing::ElementsAre(
                            "object \"Bees\" (id 3): 2 of its cells are not floor: (6, 2), (6, 3)",
                            "object \"Ghosts\" (id 4): spawns GhostData, which no actor definition names",
                            "object \"Fish\" (id 6): 2 of its cells are not floor: (8, 1), (9, 1)",
                            "object \"Slimes\" (id 2) and object \"Bees\" (id 3) share 2 cells: (5, 2), (5, 3)",
                            "actor kind FrogData (zone 2) has no spawn area",
                            "floor from (8, 0) (2 cells) cannot be walked to from the camp",
                            "object \"Fish\" (id 6): cannot be walked to from the camp: (8, 0), (9, 0)"));
}

TEST(LevelCheck, EachRuleOnItsOwn) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below must not capture anything.
        void (*change)(SmallMap&);
        std::vector<std::string> faults;
    };
    // Takes ids 1 and 2, so objects added by a case start at 3. It spawns the zone 1 kinds but no
    // FrogData.
    const auto base = [](SmallMap& map) {
        map.Object("HeroSpawner", "Camp", 1, 1, Area(2, 2, {"HeroData"}))
            .Object("SpawnArea", "Slimes", 4, 3, Area(2, 2, {"SlimeData", "BeeData", "FishData"}));
    };
    const Case cases[] = {
        {"a sound map, its zones named", [](SmallMap& map) { map.Property(LevelCheck::ZonesProperty, "string", "1"); }, {}},
        {"no camp",
         [](SmallMap& map) {
             // Replaces the whole map to get rid of the camp already added. No zones are named
             // here, so the one area has to spawn FrogData as well.
             map = SmallMap(10, 4);
             map.Tiles({"Ground", {"aaaaaa....", "aaaaaa....", "aaaaaa....", "aaaaaa...."}})
                 .Object("SpawnArea", "All", 4, 3, Area(2, 2, {"HeroData", "SlimeData", "BeeData", "FishData", "FrogData"}));
         },
         {"no HeroSpawner: the camp, where the hero spawns and from where every floor cell must be walked to, is missing"}},
        {"fields that do not read, and an area without size",
         [](SmallMap& map) {
             // Zone 1 alone keeps the absent FrogData from adding a fault. The first area's fields
             // are cut off in the middle of the JSON, and the second has a width of 0.
             map.Property(LevelCheck::ZonesProperty, "string", "1")
                 .Object("SpawnArea", "Broken", 3, 1, "{\"size\": [2, ")
                 .Object("SpawnArea", "Flat", 3, 1, Area(0, 2, {}));
         },
         {"object \"Broken\" (id 3): its property \"fields\" is not a JSON object", "object \"Flat\" (id 4): its size (0, 2) leaves it no cell"}},
        {"zones that are no numbers",
         [](SmallMap& map) { map.Property(LevelCheck::ZonesProperty, "string", "1,two"); },
         {"map property \"zones\": \"two\" is no zone number (write them as \"1,2\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallMap map(10, 4);
        map.Tiles({"Ground", {"aaaaaa....", "aaaaaa....", "aaaaaa....", "aaaaaa...."}});
        // Runs before the change, which may then add to the map or replace it.
        base(map);
        c.change(map);
        EXPECT_EQ(LevelCheck::Run(TiledMap::Parse(map.Json(), "case.tmj"), Kinds), c.faults);
    }
}

TEST(LevelCheck, AMapWithoutFloorSaysSo) {
    // The map also lacks a camp and spawn areas, yet the missing floor layer is the single fault
    // reported.
    SmallMap map(4, 4);
    map.Tiles({"Land", {"aaaa", "aaaa", "aaaa", "aaaa"}});
    EXPECT_THAT(LevelCheck::Run(TiledMap::Parse(map.Json(), "bare.tmj"), Kinds),
                ::testing::ElementsAre("the map has no tile layer \"Ground\" (the walkable floor)"));
}

}  // namespace

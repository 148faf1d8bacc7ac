/*
 * Checks how the level list is read from JSON, first as shipped in the database file and then from
 * small inline texts. Good input is checked through the zone count, lookup by id and gemstone
 * price. Faulty input must throw a FieldError whose text leads to the bad entry, and the last test
 * reads through DataSO to see that path gain its outer key.
 */
#include "game/levels/MapData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonFields.h"
#include "engine/platform/Resources.h"
#include "game/items/DataSO.h"

namespace {

// The shipped level list: the hero base first, then one level per zone in zone order, each
// with its own zone's material box.
TEST(MapDataTest, ShippedListHasTheHeroBaseAndSixZones) {
    const DataSO data = DataSO::Load(Resources::DataFolder() / "database.json");
    const MapData& map = data.mapData;
    // Stops the test on a wrong size, because the loop below indexes entries 1 to 6 unchecked.
    ASSERT_EQ(map.levels.size(), 7u);
    EXPECT_EQ(map.ZoneCount(), 6);
    EXPECT_EQ(map.levels[0].id, LevelId::HeroBase);
    EXPECT_FALSE(map.levels[0].prefab.empty());
    for (int zone = 1; zone <= 6; ++zone) {
        const LevelData& level = map.levels[static_cast<std::size_t>(zone)];
        // Ids run one ahead of zones, so zone 6 sits at index 6 and must have id value 7.
        EXPECT_EQ(static_cast<int>(level.id), zone + 1) << zone;
        EXPECT_EQ(level.chest.zone, zone) << zone;
        EXPECT_GT(level.chest.GemstonePrice(), 0) << zone;
    }
    // Comparing addresses shows that Find points into the list itself instead of giving a copy.
    EXPECT_EQ(map.Find(LevelId::HeroBase), &map.levels[0]);
    EXPECT_EQ(map.Find(LevelId::None), nullptr);
}

TEST(MapDataTest, ReadsEntriesAndNamesTheFaultyOne) {
    const MapData two = nlohmann::json::parse(R"({"levels": [{"id": "HeroBase", "prefab": "levels/a.tmj"},
        {"id": "Level1", "chest": {"zone": 1, "materialCost": 2, "materialCount": 5}}]})")
                            .get<MapData>();
    EXPECT_EQ(two.ZoneCount(), 1);
    EXPECT_EQ(two.levels[0].prefab, "levels/a.tmj");
    // The price is cost times count: 2 * 5 = 10.
    EXPECT_EQ(two.levels[1].chest.GemstonePrice(), 10);
    // An empty list has no hero base to discount, yet the count must be 0 and not -1.
    EXPECT_EQ(MapData{}.ZoneCount(), 0);

    struct Case {
        const char* json;
        const char* message;
    };
    // Each message is only a fragment of the expected text. Indexes count from zero, and a value
    // of the wrong type is pinned to its entry, not its field.
    const Case faults[] = {
        {R"({})", "levels: must be an array"},
        {R"({"levels": [{"id": "HeroBase"}, {"id": "Level9"}]})", "levels[1].id: must name a level"},
        {R"({"levels": [{"id": "None"}]})", "levels[0].id: must name a level"},
        {R"({"levels": [{"prefab": "a.tmj"}]})", "levels[0].id"},
        {R"({"levels": [{"id": "HeroBase", "prefab": 3}]})", "levels[0]:"},
        {R"({"levels": [{"id": "Level1", "chest": {"zone": "one"}}]})", "levels[0]:"},
    };
    for (const Case& c : faults) {
        SCOPED_TRACE(c.json);
        try {
            (void)nlohmann::json::parse(c.json).get<MapData>();
            // Reached only if nothing was thrown; the failure is non-fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "read without complaint";
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// The database names the list's faults under "mapData".
TEST(MapDataTest, DatabaseReportsTheListUnderItsKey) {
    try {
        (void)DataSO::Read(nlohmann::json::parse(R"({"mapData": {"levels": [{"id": "Nowhere"}]}})"));
        ADD_FAILURE() << "read without complaint";
    } catch (const FieldError& e) {
        EXPECT_NE(std::string(e.what()).find("mapData.levels[0].id"), std::string::npos) << e.what();
    }
}

}  // namespace

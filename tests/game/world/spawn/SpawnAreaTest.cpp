/*
 * Builds spawn areas over a tiled floor and checks how they fill, refill and share out their
 * cells. An area turns its rectangle into whole cells, keeps those with floor, and places actors
 * on their centres: half the count at the start, then one per spawn time while some are still
 * needed. A death raises the need again. Further tests cover the path search over the same cells,
 * random points and faulty definitions. Floor has to be laid before an area is made on it.
 */
#include "game/world/SpawnArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/entities/PersonType.h"
#include "game/navigation/PathNode.h"
#include "tests/game/world/spawn/SpawnWorldFixture.h"

namespace {

using VexCore::Person;

class SpawnAreaTest : public SpawnWorldFixture {
protected:
    // Living actors of the area that are of the definition.
    static int Alive(const SpawnArea& area, const PersonData* data) {
        // Definitions are compared by address. A body still playing its death clip is among the
        // area's actors, so the dying are left out.
        int count = 0;
        for (Person* person : Spawned(area))
            if (person->Data() == data && !person->IsDie()) ++count;
        return count;
    }
    static bool OnACellCentre(const SpawnArea& area, const Person& person) {
        // Compared with a small tolerance, as centres lie on halves such as 0.5 and positions are
        // floats. It holds for newcomers; actors that have moved may stand anywhere.
        const Vector3 p = person.transform().Position();
        for (const SpawnCell& cell : area.SpawnerCells())
            if (std::abs(cell.Position().x - p.x) < 1e-4f && std::abs(cell.Position().y - p.y) < 1e-4f) return true;
        return false;
    }
};

// With a count of 3, two come at once and one remains needed. After 1.8 s the spawn time of 2 has
// not passed, after 2.1 s it has.
TEST_F(SpawnAreaTest, FillsHalfAtStartAndTheRestOneSpawnTimeApart) {
    Ground({-10, -10, 20, 20});
    const PersonData* slime = Definition("SlimeData");
    SpawnArea* area = Area({0, 0}, {{"spawnTime", 2}, {"size", {6, 6}}, {"spawners", {{{"id", "SlimeData"}, {"count", 3}}}}});
    Step();
    EXPECT_EQ(Alive(*area, slime), 2);
    EXPECT_EQ(area->Spawners()[0].needSpawnCount, 1);
    for (Person* person : Spawned(*area)) {
        EXPECT_TRUE(OnACellCentre(*area, *person));
        EXPECT_EQ(person->GetSpawnArea(), area) << "the area is its actors' spawn area";
    }
    Run(1.8f);
    EXPECT_EQ(Alive(*area, slime), 2);
    Run(0.3f);
    EXPECT_EQ(Alive(*area, slime), 3);
    // Full: the clock stands still and nothing more comes.
    Run(10);
    EXPECT_EQ(Alive(*area, slime), 3);
    EXPECT_EQ(area->Spawners()[0].needSpawnCount, 0);
}

TEST_F(SpawnAreaTest, InitialFillIsHalfTheCountRoundedUp) {
    Ground({-10, -10, 20, 20});
    const PersonData* slime = Definition("SlimeData");
    // Pairs of count and initial fill: half of 5 is 2.5, which gives 3, and a count of 1 still
    // gives one actor at once.
    for (auto [count, atStart] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{4, 2}, std::pair{5, 3}}) {
        SpawnArea* area = Area({0, 0}, {{"spawnTime", 5}, {"size", {6, 6}}, {"spawners", {{{"id", "SlimeData"}, {"count", count}}}}});
        Step();
        EXPECT_EQ(Alive(*area, slime), atStart) << "count " << count;
        // Removed along with its actors' claim on the floor before the next area is laid over the
        // same spot.
        GameObject::Destroy(area->gameObject());
        Step();
    }
}

TEST_F(SpawnAreaTest, OneActorComesBackOneSpawnTimeAfterADeath) {
    Ground({-10, -10, 20, 20});
    const PersonData* slime = Definition("SlimeData");
    SpawnArea* area = Area({0, 0}, {{"spawnTime", 1.5}, {"size", {4, 4}}, {"spawners", {{{"id", "SlimeData"}, {"count", 2}}}}});
    Step();
    // The first fill brings one of two; 2 s are enough for the other at a spawn time of 1.5.
    Run(2);
    ASSERT_EQ(Alive(*area, slime), 2);

    Ref<Person> victim = Spawned(*area).front();
    // Held from before the death so that the newcomer can be told from it later.
    Ref<Person> survivor = Spawned(*area).back();
    victim->Kill();
    Step();
    EXPECT_EQ(Alive(*area, slime), 1);
    EXPECT_EQ(area->Spawners()[0].needSpawnCount, 1);
    // Counted from the kill, 1.3 s is short of the spawn time of 1.5, and the 0.4 s that follow
    // take it to 1.7.
    Run(1.3f);
    EXPECT_EQ(Alive(*area, slime), 1) << "the clock only starts counting at the death";
    Run(0.4f);
    EXPECT_EQ(Alive(*area, slime), 2);
    EXPECT_FALSE(victim) << "the dead one removed itself after its death clip";
    // The newcomer stands on a cell centre; the survivor has hopped about by now.
    for (Person* person : Spawned(*area))
        if (person != survivor.Get()) {
            EXPECT_TRUE(OnACellCentre(*area, *person));
        }
    Run(5);
    EXPECT_EQ(Alive(*area, slime), 2);
}

// A dig spot takes its cell out of the available set (and, when the cells steer the path search,
// out of the walkable grid) while it lives, and gives it back when it dies.
TEST_F(SpawnAreaTest, DigSpotHoldsItsCellWhileAlive) {
    // Both modes must hold the cell back from spawning. With usePathGrid the node also becomes
    // unwalkable; without it the path search is left alone.
    for (bool usePathGrid : {true, false}) {
        SCOPED_TRACE(usePathGrid ? "usePathGrid" : "cells only");
        Ground({-5, -5, 10, 10});
        // Two by two gives four cells, of which the stump holds one. The spawn time of 100 s keeps
        // a replacement from taking a cell again after the kill.
        SpawnArea* area = Area({0, 0}, {{"spawnTime", 100},
                                        {"size", {2, 2}},
                                        {"usePathGrid", usePathGrid},
                                        {"spawners", {{{"id", "StumpData"}, {"count", 1}}}}});
        // Long enough for the culling pass to wake what was spawned.
        Run(0.1f);
        ASSERT_EQ(Spawned(*area).size(), 1u);
        Person* stump = Spawned(*area).front();
        const Vector3 at = stump->transform().Position();
        PathNode* node = area->Pathfinding().GetPathNode({at.x, at.y});
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(area->GetFreeCells().size(), 3u);
        for (SpawnCell* cell : area->GetFreeCells()) EXPECT_NE(cell->pathNode, node);
        EXPECT_EQ(node->isWalkable, !usePathGrid);

        stump->Kill();
        Step();
        EXPECT_EQ(area->GetFreeCells().size(), 4u);
        EXPECT_TRUE(node->isWalkable);
        // The next pass lays its own floor, so this one is cleared first.
        GameObject::Destroy(ground->gameObject());
        Step();
    }
}

// Four wanted means two at the start, both on the single cell of a one by one area. Unlike a dig
// spot they do not hold it, so it still counts as free.
TEST_F(SpawnAreaTest, OrdinaryActorsLeaveTheirCellsAvailable) {
    Ground({-5, -5, 10, 10});
    SpawnArea* area = Area({0, 0}, {{"spawnTime", 100}, {"size", {1, 1}}, {"spawners", {{{"id", "SlimeData"}, {"count", 4}}}}});
    Step();
    // Several may share the one cell.
    EXPECT_EQ(Spawned(*area).size(), 2u);
    EXPECT_EQ(area->GetFreeCells().size(), 1u);
}

TEST_F(SpawnAreaTest, HealerIsMadeWithoutAModelAndOthersWithOne) {
    Ground({-5, -5, 10, 10});
    const PersonData* healer = Definition("HealerData");
    const PersonData* slime = Definition("SlimeData");
    ASSERT_NE(healer, nullptr);
    ASSERT_TRUE(std::count(healer->type.begin(), healer->type.end(), PersonType::healer));
    SpawnArea* area = Area({0, 0}, {{"spawnTime", 100},
                                    {"size", {4, 4}},
                                    {"spawners", {{{"id", "HealerData"}, {"count", 1}}, {{"id", "SlimeData"}, {"count", 1}}}}});
    Step();
    std::vector<Person*> made = Spawned(*area);
    ASSERT_EQ(made.size(), 2u);
    int healers = 0;
    for (Person* person : made) {
        EXPECT_TRUE(OnACellCentre(*area, *person));
        // Found by object name, because a healer has no definition to compare.
        if (person->gameObject().Name().find("Healer") != std::string::npos) {
            ++healers;
            EXPECT_EQ(person->Data(), nullptr) << "a healer gets neither model nor definition";
            EXPECT_TRUE(person->inventory->items.empty());
        } else {
            EXPECT_EQ(person->Data(), slime);
            EXPECT_FALSE(person->inventory->items.empty()) << "its model carries the definition's items";
        }
    }
    EXPECT_EQ(healers, 1);
    // The healer counts as delivered although its Data is null, so the need drops to 0 like any
    // other.
    EXPECT_EQ(area->Spawners()[0].needSpawnCount, 0);
}

TEST_F(SpawnAreaTest, AreaWithoutFloorNeverSpawnsButKeepsItsNeed) {
    // The floor lies from (20, 20) on, well away from the area at the origin, so no cell of the
    // rectangle has a tile.
    Ground({20, 20, 4, 4});
    SpawnArea* area = Area({0, 0}, {{"spawnTime", 0.5}, {"size", {4, 4}}, {"spawners", {{{"id", "SlimeData"}, {"count", 2}}}}});
    Step();
    Run(3);
    EXPECT_TRUE(Spawned(*area).empty());
    EXPECT_TRUE(area->SpawnerCells().empty());
    // The need stays at the full 2 even after six spawn times: a spawn that finds no cell is not
    // counted as done.
    EXPECT_EQ(area->Spawners()[0].needSpawnCount, 2);
}

// Centre (10, 4) and size (6, 2) give x from 7 to 13 and y from 3 to 5. With 2000 evenly spread
// draws, the extremes come within 0.1 and 0.05 of the edges with near certainty, while no point
// may lie outside.
TEST_F(SpawnAreaTest, RandomPointsCoverTheWholeRectangle) {
    Ground({0, 0, 20, 10});
    SpawnArea* area = Area({10, 4}, {{"size", {6, 2}}});
    float minX = 100, maxX = -100, minY = 100, maxY = -100;
    for (int i = 0; i < 2000; ++i) {
        const Vector2 p = area->GetGlobalRandomPoint();
        EXPECT_EQ(area->LastRandomPoint(), p);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_GE(minX, 7);
    EXPECT_LE(maxX, 13);
    EXPECT_GE(minY, 3);
    EXPECT_LE(maxY, 5);
    EXPECT_LT(minX, 7.1f);
    EXPECT_GT(maxX, 12.9f);
    EXPECT_LT(minY, 3.05f);
    EXPECT_GT(maxY, 4.95f);
}

// The expected bounds are the lower corner and the size in cells, with a depth of 0.
struct BoundsCase {
    Vector2 position;
    Vector2 size;
    BoundsInt bounds;
};

TEST_F(SpawnAreaTest, RectangleIsInWholeCellsTruncatedTowardZero) {
    Ground({-20, -20, 40, 40}, {{0, 0}});
    // Position and size are cut to whole numbers first, and then half the size, again cut, is
    // subtracted. For the first case 0.7 becomes 0 and 3.9 becomes 3, so the corner is 0 - 1 = -1.
    // In the second, -2.5 becomes -2 and the corner -4; rounding down would give -5.
    for (const BoundsCase& c : {BoundsCase{{0.7f, -0.7f}, {3.9f, 3.9f}, {{-1, -1, 0}, {3, 3, 0}}},
                                BoundsCase{{-2.5f, 3.2f}, {4, 5}, {{-4, 1, 0}, {4, 5, 0}}},
                                BoundsCase{{10, 4}, {6, 2}, {{7, 3, 0}, {6, 2, 0}}}}) {
        SpawnArea* area = Area(c.position, {{"size", {c.size.x, c.size.y}}});
        area->CreateBoundsTiles();
        EXPECT_EQ(area->SpawnerBounds(), c.bounds) << c.position.x << "," << c.position.y;
    }
    // The first case's rectangle holds the hole at (0, 0): eight cells, and the hole is blocked.
    SpawnArea* area = Area({0.7f, -0.7f}, {{"size", {3.9f, 3.9f}}});
    // Called directly, so the cells can be checked without running a frame.
    area->CreateBoundsTiles();
    EXPECT_EQ(area->SpawnerCells().size(), 8u);
    EXPECT_FALSE(area->Pathfinding().GetPathNode({0.5f, 0.5f})->isWalkable);
    EXPECT_TRUE(area->Pathfinding().GetPathNode({-0.5f, -0.5f})->isWalkable);
    // The rectangle runs from -1 to 2 on x. A point outside it has no node, whereas a hole inside
    // it has one that is not walkable.
    EXPECT_EQ(area->Pathfinding().GetPathNode({2.5f, 0}), nullptr);
    EXPECT_EQ(area->Pathfinding().GetPathNode({-1.5f, 0}), nullptr);
    EXPECT_FLOAT_EQ(area->SpawnerCells().front().Position().x, -0.5f);
    EXPECT_FLOAT_EQ(area->SpawnerCells().front().Position().y, -0.5f);
}

TEST_F(SpawnAreaTest, PathsStayOnTheAreasFloor) {
    // A wall of missing tiles across the middle with one gap at the top.
    Ground({0, 0, 5, 5}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}});
    // The rectangle starts at 0 and is five cells wide, so it matches the floor and the gap at (2,
    // 4), with its centre at (2.5, 4.5), is the one way across.
    SpawnArea* area = Area({2.5f, 2.5f}, {{"size", {5, 5}}});
    MovePath path = area->Pathfinding().FindPath({0.5f, 0.5f}, {4.5f, 0.5f});
    ASSERT_TRUE(path.Valid());
    EXPECT_FLOAT_EQ(path.points.front().x, 0.5f);
    EXPECT_FLOAT_EQ(path.points.back().x, 4.5f);
    bool throughGap = false;
    for (Vector2 p : path.points) {
        EXPECT_TRUE(area->Pathfinding().GetPathNode(p)->isWalkable);
        // A path point in the wall's column has to be the gap's centre.
        if (std::abs(p.x - 2.5f) < 1e-4f) throughGap = std::abs(p.y - 4.5f) < 1e-4f;
    }
    EXPECT_TRUE(throughGap);
    EXPECT_TRUE(area->Pathfinding().FindPath({0.5f, 0.5f}, {2.5f, 0.5f}).Finished()) << "no path onto a hole";
}

TEST_F(SpawnAreaTest, UnknownDefinitionIsAFieldError) {
    Ground({0, 0, 4, 4});
    nlohmann::json fields = {{"type", "SpawnArea"}, {"spawners", {{{"id", "NoSuchData"}, {"count", 1}}}}};
    // The tree is built by hand, since the error is expected while the component is made. The
    // explicit array call matters: braces around a single JSON value may be taken as a copy of it
    // instead of a list.
    const nlohmann::json tree = {{"name", "bad"}, {"components", nlohmann::json::array({fields})}};
    EXPECT_THROW(TemplateLibrary::Build(tree, &ground->transform(), nullptr, "bad area"), std::exception);
}

}  // namespace

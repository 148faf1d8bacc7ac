/*
 * Checks where a person's target point lands and which way it points: at a visible target, at a
 * random point of its spawn area, or near its owner. The fixture lays a floor with one hole, lets
 * an area spawn one slime and creates a hero. The tests then place the persons, refresh what the
 * slime or a minion sees where that decides the outcome, call a setter on TargetPoint() and read
 * Position() or Direction().
 */
#include "game/navigation/PersonTargetPoint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/Targets.h"
#include "game/world/SpawnArea.h"
#include "tests/game/world/spawn/SpawnWorldFixture.h"

namespace {

using VexCore::Person;

class PersonTargetPointTest : public SpawnWorldFixture {
protected:
    // A 10 x 10 floor around the origin with a hole at cell (2, 2), a slime area over it with one
    // slime, and the hero beside it.
    void SetUp() override {
        SpawnWorldFixture::SetUp();
        Ground({-5, -5, 10, 10}, {{2, 2}});
        area = Area({0, 0}, {{"spawnTime", 100}, {"size", {10, 10}}, {"spawners", {{{"id", "SlimeData"}, {"count", 1}}}}});
        // The area spawns its slime during this step, so the slime can be fetched only afterwards.
        Step();
        ASSERT_EQ(Spawned(*area).size(), 1u);
        slime = Spawned(*area).front();
        slime->SetPosition({0.5f, 0.5f, 0});
        hero = GoFabric::Instance()->createPerson<Person>(Definition("HeroData"), nullptr);
        Step();
    }

    // The hero at `at`, seen by the slime.
    void HeroAt(Vector2 at) {
        // Put back at a known spot, since the tests work out distances and directions from (0.5,
        // 0.5).
        slime->SetPosition({0.5f, 0.5f, 0});
        hero->SetPosition({at.x, at.y, 0});
        // Both positions must be set before this update, as the view checks below read its result.
        slime->GetTargets().Update();
        ASSERT_TRUE(slime->GetTargets().HasTargetsInView());
        ASSERT_EQ(slime->GetTargets().FirstTargetInView(), hero);
    }
    bool InArea(Vector2 p) const { return p.x >= -5 && p.x <= 5 && p.y >= -5 && p.y <= 5; }

    SpawnArea* area = nullptr;
    Person* slime = nullptr;
    Person* hero = nullptr;
};

TEST_F(PersonTargetPointTest, DirectionIsTheUnitVectorToThePoint) {
    PersonTargetPoint& target = slime->TargetPoint();
    slime->SetPosition({0.5f, 0.5f, 0});
    // From (0.5, 0.5) the offset is (3, 4) with length 5, hence the direction (0.6, 0.8).
    target.SetPoint({3.5f, 4.5f});
    EXPECT_FLOAT_EQ(target.Direction().x, 0.6f);
    EXPECT_FLOAT_EQ(target.Direction().y, 0.8f);
    target.SetPoint({0.5f, 0.5f});
    EXPECT_EQ(target.Direction(), (Vector2{0, 0})) << "its own position gives no direction";
    // The direction follows the owner only when refreshed.
    target.SetPoint({0.5f, 2.5f});
    // The direction (0, 1) was worked out from the old position. Only UpdateDir() takes the new
    // one into account: the offset is then (-2, 0), which gives x = -1.
    slime->SetPosition({2.5f, 2.5f, 0});
    EXPECT_FLOAT_EQ(target.Direction().y, 1);
    target.UpdateDir();
    EXPECT_FLOAT_EQ(target.Direction().x, -1);
}

TEST_F(PersonTargetPointTest, SmartPointAimsAtAVisibleTargetOnTheFloor) {
    HeroAt({1.5f, -0.5f});
    slime->TargetPoint().SetSmartTargetPoint(true);
    EXPECT_EQ(slime->TargetPoint().Position(), (Vector2{1.5f, -0.5f}));
    // The offset is (1, -1) with length sqrt(2), so x is 1 / sqrt(2), the same as sqrt(0.5).
    EXPECT_FLOAT_EQ(slime->TargetPoint().Direction().x, std::sqrt(0.5f));
}

TEST_F(PersonTargetPointTest, PathWalkerWandersWhenItsTargetStandsOffTheFloor) {
    // This is the middle of the hole: the hero is in view but has no floor under it.
    HeroAt({2.5f, 2.5f});
    // The point is random, so one draw proves little; twenty make a wrong choice likely to show.
    for (int i = 0; i < 20; ++i) {
        slime->TargetPoint().SetSmartTargetPoint(true);
        const Vector2 p = slime->TargetPoint().Position();
        EXPECT_NE(p, (Vector2{2.5f, 2.5f}));
        EXPECT_TRUE(InArea(p));
        EXPECT_EQ(p, area->LastRandomPoint());
    }
    // Without path search it goes straight for the target.
    slime->TargetPoint().SetSmartTargetPoint(false);
    EXPECT_EQ(slime->TargetPoint().Position(), (Vector2{2.5f, 2.5f}));
}

TEST_F(PersonTargetPointTest, MinionWithoutTargetsStaysNearItsOwner) {
    GameObject::Destroy(hero->gameObject());
    Step();
    Person* minion = GoFabric::Instance()->createPerson<Person>(Definition("SlimeData"), nullptr);
    minion->SetOwner(slime);
    // The owner stands far from the origin, so points drawn around the origin would fail. Allowed
    // are x from -4 to -2 and y from 3 to 5.
    slime->SetPosition({-3, 4, 0});
    Step();
    minion->GetTargets().Update();
    ASSERT_FALSE(minion->GetTargets().HasTargetsInView());
    for (int i = 0; i < 50; ++i) {
        minion->TargetPoint().SetSmartTargetPoint(true);
        const Vector2 p = minion->TargetPoint().Position();
        const Vector3 owner = slime->transform().Position();
        EXPECT_LE(std::abs(p.x - owner.x), 1);
        EXPECT_LE(std::abs(p.y - owner.y), 1);
    }
}

TEST_F(PersonTargetPointTest, WithoutTargetOrOwnerItWandersInItsArea) {
    GameObject::Destroy(hero->gameObject());
    Step();
    slime->GetTargets().Update();
    ASSERT_FALSE(slime->GetTargets().HasTargetsInView());
    slime->TargetPoint().SetSmartTargetPoint(true);
    EXPECT_TRUE(InArea(slime->TargetPoint().Position()));
    // Being inside the area could be chance; equality with the area's last draw shows where the
    // point came from.
    EXPECT_EQ(slime->TargetPoint().Position(), area->LastRandomPoint());
    slime->TargetPoint().SetSpawnRandomTargetPoint();
    EXPECT_EQ(slime->TargetPoint().Position(), area->LastRandomPoint());
}

}  // namespace

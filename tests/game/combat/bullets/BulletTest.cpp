/*
 * Tests the plain bullet from firing to its return to the pool: whom it hits, how many enemies it
 * passes through, and what ends it. Actors stand in a row along the shot, and frames are stepped
 * until it must have passed them; where several cases share a test, each has its own lane. Health
 * left over, hit counters and whether the bullet is still active show the outcome. An inactive
 * bullet is back in the pool and may be handed out again, so its pointer then stands for a
 * reusable copy and not for the old shot.
 */
#include "game/combat/Bullet.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WorldBorder.h"
#include "game/entities/Person.h"
#include "tests/game/world/loot/PooledWorldFixture.h"

namespace {

using VexCore::Person;
using VexCore::StatusType;

class BulletTest : public PooledWorldFixture {
protected:
    // Counts the hits an actor takes.
    int& Hits(Person& person) {
        // A deque keeps references to its elements valid when more are added at the end. In a
        // vector, a second call could move the first counter away from the reference its callback
        // holds.
        int& count = hitCounts.emplace_back(0);
        person.OnHit.Add([&count](Entity&) { ++count; });
        return count;
    }
    std::deque<int> hitCounts;
};

TEST_F(BulletTest, PassesThroughFriendsAndHitsTheFirstEnemy) {
    Person* shooter = Actor("Shooter", 1, {0, 0, 0});
    Person* friendly = Actor("Friend", 1, {2, 0, 0});
    Person* enemy = Actor("Enemy", 0, {4, 0, 0});
    Person* behind = Actor("Behind", 0, {6, 0, 0});
    int& friendHits = Hits(*friendly);
    int& behindHits = Hits(*behind);
    Bullet* bullet = Fire(*shooter, "ShotData", {0.8f, 0, 0}, {1, 0});
    EXPECT_EQ(bullet->statusList.Team(), 1);
    EXPECT_EQ(bullet->statusList.Dmg(), 3);

    // 60 frames at 10 units per second carry a shot 10 units, so one that was not stopped would
    // have reached Behind at x 6.
    Step(60);
    EXPECT_EQ(friendHits, 0);
    EXPECT_EQ(friendly->statusList.CurrentHp(), 10);
    // 10 health less the 3 damage of the shot.
    EXPECT_EQ(enemy->statusList.CurrentHp(), 7);
    // Health 1: spent on the first enemy, back in the pool before reaching the second.
    EXPECT_EQ(behindHits, 0);
    EXPECT_FALSE(bullet->gameObject().ActiveSelf());
    EXPECT_EQ(bullet->transform().Parent(), pool->Node());
}

TEST_F(BulletTest, HealthIsTheNumberOfEnemiesItPassesThrough) {
    const struct {
        const char* ammo;
        int enemiesHit;
    } cases[] = {{"ShotData", 1}, {"PiercingShotData", 2}};
    // Each case moves up by 5, so its shot cannot meet the actors left over from the case before.
    float lane = 0;
    for (const auto& c : cases) {
        Person* shooter = Actor("Shooter", 1, {0, lane, 0});
        Person* first = Actor("First", 0, {3, lane, 0});
        Person* second = Actor("Second", 0, {5, lane, 0});
        Person* third = Actor("Third", 0, {7, lane, 0});
        Bullet* bullet = Fire(*shooter, c.ammo, {0.8f, lane, 0}, {1, 0});
        // 1.5 s is enough to pass Third at x 7 but only half the lifetime, so a bullet that is
        // gone by then was used up by its hits.
        Step(90);
        int hit = 0;
        for (Person* enemy : {first, second, third}) hit += enemy->statusList.CurrentHp() < 10 ? 1 : 0;
        EXPECT_EQ(hit, c.enemiesHit) << c.ammo;
        EXPECT_FALSE(bullet->gameObject().ActiveSelf()) << c.ammo;
        lane += 5;
    }
}

TEST_F(BulletTest, WallEndsItAtItsNextUpdateAndFriendsNearTheWallDoNothing) {
    Person* shooter = Actor("Shooter", 1, {0, 0, 0});
    Person* friendly = Actor("Friend", 1, {3, 0, 0});
    GameObject* wall = GameObject::Create("Walls");
    wall->SetTag("wall");
    Bullet* bullet = Fire(*shooter, "ShotData", {5, 5, 0}, {1, 0});
    // Paused, so that it stays clear of everything and only the collisions passed in by hand
    // count.
    bullet->Pause();

    bullet->ProcessCollision(friendly->gameObject());
    Step();
    EXPECT_TRUE(bullet->gameObject().ActiveSelf());
    EXPECT_EQ(friendly->statusList.CurrentHp(), 10);

    bullet->ProcessCollision(*wall);
    // The wall does not end it inside the collision call; the object stays active until the next
    // Step.
    EXPECT_TRUE(bullet->gameObject().ActiveSelf());
    Step();
    EXPECT_FALSE(bullet->gameObject().ActiveSelf());
}

TEST_F(BulletTest, LeavingTheWorldThroughItsBorderEndsIt) {
    // The world spans -10 to 10 on both axes. After 45 frames the bullet is at 0.8 + 7.5 = 8.3,
    // after 75 at about 13.3, while its lifetime of 3 s is far from over.
    WorldBorder::Create(BoundsInt{{-10, -10, 0}, {20, 20, 1}});
    Person* shooter = Actor("Shooter", 1, {0, 0, 0});
    Bullet* bullet = Fire(*shooter, "ShotData", {0.8f, 0, 0}, {1, 0});
    Step(45);  // 0.75 s: 7.5 units, still inside
    EXPECT_TRUE(bullet->gameObject().ActiveSelf());
    Step(30);
    EXPECT_FALSE(bullet->gameObject().ActiveSelf());
}

TEST_F(BulletTest, TreesThatAskForDigAreHitOnlyByShotsWithDig) {
    const struct {
        float dig;
        bool treeHit;
    } cases[] = {{0, false}, {1, true}};
    float lane = 0;
    for (const auto& c : cases) {
        Person* shooter = Actor("Shooter", 1, {0, lane, 0}, {{StatusType::dig, c.dig}});
        Person* tree = Actor("Tree", 0, {3, lane, 0});
        // The tree asks for a dig of at least 1: the shooter with 0 shoots through it, the one
        // with 1 hits it.
        tree->attackCondition.push_back(std::make_shared<VexCore::Status>(StatusType::dig, VexCore::Operation::sum, 1.f));
        Person* behind = Actor("Behind", 0, {5, lane, 0});
        Fire(*shooter, "ShotData", {0.8f, lane, 0}, {1, 0});
        Step(60);
        EXPECT_EQ(tree->statusList.CurrentHp() < 10, c.treeHit) << c.dig;
        // Passed through the tree, the shot goes on to the next enemy.
        EXPECT_EQ(behind->statusList.CurrentHp() < 10, !c.treeHit) << c.dig;
        lane += 5;
    }
}

TEST_F(BulletTest, EndsWhenItsLifetimeRunsOutAndStartsAfreshFromThePool) {
    Person* shooter = Actor("Shooter", 1, {0, 0, 0});
    // Fired straight up with no one in the way, so that only time can end it.
    Bullet* bullet = Fire(*shooter, "ShotData", {0.8f, 0, 0}, {0, 1});
    Step(170);  // 2.83 s of a lifetime of 3
    EXPECT_TRUE(bullet->gameObject().ActiveSelf());
    // 185 frames in all, 3.08 s.
    Step(15);
    EXPECT_FALSE(bullet->gameObject().ActiveSelf());

    // The same copy comes back for the next shot, at full health, for its new shooter.
    Person* other = Actor("Other", 2, {0, 0, 0});
    Bullet* next = Fire(*other, "ShotData", {0, 0, 0}, {0, -1});
    // Two shots are fired because the pool may hold more than one free copy, and it does not
    // matter which of them comes out first.
    Bullet* again = Fire(*other, "ShotData", {0, 0, 0}, {0, -1});
    EXPECT_TRUE(next == bullet || again == bullet);
    EXPECT_EQ(bullet->statusList.Team(), 2);
    // Health is what a hit uses up, so a reused copy has to start with its full 1 again.
    EXPECT_EQ(bullet->statusList.CurrentHp(), 1);
    EXPECT_TRUE(bullet->gameObject().ActiveSelf());
}

TEST_F(BulletTest, ShootersStatsAreNotWrittenIntoTheAmmunitionDefinition) {
    Person* shooter = Actor("Shooter", 1, {0, 0, 0}, {{StatusType::knock, 2}});
    Fire(*shooter, "ShotData", {0.8f, 0, 0}, {1, 0});
    const ItemData* ammo = ItemNamed("ShotData");
    // The fired bullet carries team 1 and damage 3, while the shared definition must stay at 0;
    // otherwise one shooter's values would leak into the next shooter's bullets.
    EXPECT_EQ(ammo->statusList.Team(), 0);
    EXPECT_EQ(ammo->statusList.Dmg(), 0);
    // Still only its own two values: the shooter's knock has not been added.
    EXPECT_EQ(ammo->statusList.values.size(), 2u);
}

}  // namespace

/*
 * Runs a hero spawner on a small floor and checks that one hero is born, that its death starts a
 * refill clock, and that the next hero appears once that clock has run out and the old body is
 * gone. Time is advanced by frames or seconds, and the outcome is read from the spawner's actors,
 * its countdown and the recorded birth events. The last test covers the pet spawner's static
 * access.
 */
#include "game/world/HeroSpawner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/entities/PersonConst.h"
#include "game/frame/Events.h"
#include "game/world/PetSpawner.h"
#include "tests/game/entities/PersonFixture.h"
#include "tests/game/world/spawn/SpawnWorldFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using VexCore::Person;

class HeroSpawnerTest : public SpawnWorldFixture {
protected:
    // The area is one cell in size with its centre at (0.5, 0.5), so there is a single place where
    // a hero can appear and its position can be checked exactly.
    HeroSpawner* Spawner(float spawnTime, nlohmann::json spawners) {
        return Area<HeroSpawner>({0.5f, 0.5f}, {{"spawnTime", spawnTime}, {"size", {1, 1}}, {"spawners", std::move(spawners)}},
                                 "HeroSpawner");
    }
};

TEST_F(HeroSpawnerTest, HeroIsBornAtTheSpawnerAndBackAfterItsDeath) {
    Ground({-5, -5, 10, 10});
    // Created before the spawner so that the first birth is recorded as well.
    BusRecorder<Events::PersonBorn> born;
    HeroSpawner* spawner = Spawner(3, {{{"id", "HeroData"}, {"count", 1}}});
    Step(2);
    ASSERT_EQ(Spawned(*spawner).size(), 1u);
    // A Ref turns false when its object is destroyed, so it can be tested after the death, where a
    // plain pointer would dangle.
    Ref<Person> first = Spawned(*spawner).front();
    EXPECT_EQ(first->Data(), PersonConst::HeroData);
    EXPECT_EQ(first->transform().Position(), (Vector3{0.5f, 0.5f, 0}));
    ASSERT_EQ(born.records.size(), 1u);
    EXPECT_EQ(born.records[0].Person, first);
    EXPECT_FALSE(spawner->WaitingForHero());
    EXPECT_EQ(spawner->SecondsUntilHero(), 0.f);

    first->Kill();
    Run(1);
    EXPECT_FALSE(first) << "the body is gone after the death clip";
    EXPECT_TRUE(Spawned(*spawner).empty());
    // The clock runs from the death: two of its three seconds are left.
    EXPECT_TRUE(spawner->WaitingForHero());
    EXPECT_NEAR(spawner->SecondsUntilHero(), 2.f, 2 * Frame);
    Run(1.8f);
    EXPECT_TRUE(Spawned(*spawner).empty()) << "the refill waits for the spawn time";
    EXPECT_NEAR(spawner->SecondsUntilHero(), 0.2f, 2 * Frame);
    // The waits after the death add up to 1 + 1.8 + 0.4 = 3.2 s, just past the spawn time of 3.
    Run(0.4f);
    ASSERT_EQ(Spawned(*spawner).size(), 1u);
    EXPECT_FALSE(spawner->WaitingForHero());
    Person* second = Spawned(*spawner).front();
    EXPECT_EQ(second->Data(), PersonConst::HeroData);
    Step();
    ASSERT_EQ(born.records.size(), 2u);
    EXPECT_EQ(born.records[1].Person, second) << "the screens bind the new hero as they bound the first";
    // More than three spawn times pass without a second hero, so the clock does not run while one
    // lives.
    Run(10);
    EXPECT_EQ(Spawned(*spawner).size(), 1u);
}

TEST_F(HeroSpawnerTest, NewHeroWaitsWhileTheOldBodyIsStillThere) {
    Ground({-5, -5, 10, 10});
    // A refill clock shorter than the death clip.
    HeroSpawner* spawner = Spawner(0.1f, {{{"id", "HeroData"}, {"count", 1}}});
    Step(2);
    Ref<Person> first = Spawned(*spawner).front();
    first->Kill();
    // Checked after each frame, since an overlap of old and new hero could last just a few frames
    // and be missed by a check at the end.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        EXPECT_LE(Spawned(*spawner).size(), 1u) << "never two heroes at once";
    }
    EXPECT_FALSE(first);
    EXPECT_EQ(Spawned(*spawner).size(), 1u);
}

TEST_F(HeroSpawnerTest, EmptyListStopsItsCreation) {
    Ground({-5, -5, 10, 10});
    LogCapture log;
    // An explicit empty array: plain empty braces would make a JSON null. The failure must show up
    // in the log, which is why the capture starts first, and no hero may follow.
    HeroSpawner* spawner = Spawner(1, nlohmann::json::array());
    Run(2);
    EXPECT_TRUE(Spawned(*spawner).empty());
    EXPECT_GE(log.Count(LogType::Exception) + log.Count(LogType::Error), 1u);
}

// The static access follows the object's life: null before a pet spawner exists, its transform
// while it lives, and null again a frame after it is destroyed.
TEST_F(HeroSpawnerTest, PetSpawnerIsTheScenesPetParent) {
    Ground({-5, -5, 10, 10});
    EXPECT_EQ(PetSpawner::Transform(), nullptr);
    PetSpawner* pets = Area<PetSpawner>({2, 2}, {{"size", {4, 4}}}, "PetSpawner");
    EXPECT_EQ(PetSpawner::Instance(), pets);
    EXPECT_EQ(PetSpawner::Transform(), &pets->transform());
    GameObject::Destroy(pets->gameObject());
    Step();
    EXPECT_EQ(PetSpawner::Transform(), nullptr);
}

}  // namespace

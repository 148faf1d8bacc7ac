/*
 * Runs the death notice of the real HUD template against real deaths. The fixture loads the HUD,
 * keeps its notice and two text fields, and lays ground; a test then makes a hero through a camp
 * spawner or the factory, kills it, lets frames pass and reads what the panel shows. The countdown
 * line depends on whether a spawner will bring the hero back, and its rounding is also checked
 * alone by calling the line builder directly.
 */
#include "game/control/DeathNotice.h"

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/entities/Person.h"
#include "game/world/GoFabric.h"
#include "game/world/HeroSpawner.h"
#include "tests/game/world/spawn/SpawnWorldFixture.h"

namespace {

using VexCore::Person;

// The game's own HUD over a field with the hero spawner of the camp.
class DeathNoticeTest : public SpawnWorldFixture {
protected:
    void SetUp() override {
        SpawnWorldFixture::SetUp();
        GameObject* hud = TemplateLibrary::Default().Instantiate("scene/Hud", nullptr);
        notice = hud->GetComponentInChildren<DeathNotice>(true);
        ASSERT_NE(notice, nullptr);
        countdown = hud->transform().Find("DeathNotice/Panel/Countdown")->gameObject().GetComponent<Text>();
        title = hud->transform().Find("DeathNotice/Panel/Title")->gameObject().GetComponent<Text>();
        Ground({-5, -5, 10, 10});
    }

    HeroSpawner* Camp() {
        // One hero at a time with a spawn time of 3, which is the number the first countdown line
        // has to start from.
        return Area<HeroSpawner>({0.5f, 0.5f}, {{"spawnTime", 3}, {"size", {1, 1}}, {"spawners", {{{"id", "HeroData"}, {"count", 1}}}}},
                                 "HeroSpawner");
    }

    DeathNotice* notice = nullptr;
    Text* countdown = nullptr;
    Text* title = nullptr;
};

TEST_F(DeathNoticeTest, SaysTheHeroDiedAndCountsDownToItsReturn) {
    HeroSpawner* camp = Camp();
    Step(2);
    ASSERT_EQ(Spawned(*camp).size(), 1u);
    EXPECT_FALSE(notice->Showing());

    Spawned(*camp).front()->Kill();
    Step(2);
    ASSERT_TRUE(notice->Showing());
    EXPECT_EQ(title->GetText(), "You died");
    EXPECT_EQ(countdown->GetText(), "Back at the camp in 3\u2026");
    // The two frames after the kill and these 1.2 seconds leave a little under 1.8 of the 3, which
    // rounds up to 2; one more second leaves under 0.8, shown as 1.
    Run(1.2f);
    EXPECT_EQ(countdown->GetText(), "Back at the camp in 2\u2026");
    Run(1);
    EXPECT_EQ(countdown->GetText(), "Back at the camp in 1\u2026");

    // Gone as soon as the new hero is born, and back for its next death.
    StepUntil([&] { return !Spawned(*camp).empty(); });
    Step(2);
    EXPECT_FALSE(notice->Showing());
    Spawned(*camp).front()->Kill();
    Step(2);
    EXPECT_TRUE(notice->Showing());
}

TEST_F(DeathNoticeTest, AHeroNoSpawnerBringsBackGetsNoCountdown) {
    // Made by the factory instead of a camp, so no spawner holds a return time for this hero and
    // the countdown text has to stay empty.
    Person* hero = GoFabric::Instance()->createPerson<Person>(Definition("HeroData"), nullptr);
    Person* slime = GoFabric::Instance()->createPerson<Person>(Definition("SlimeData"), nullptr);
    Step(2);
    slime->Kill();
    Step(2);
    EXPECT_FALSE(notice->Showing()) << "only the hero's death is told";
    hero->Kill();
    Step(2);
    EXPECT_TRUE(notice->Showing());
    EXPECT_EQ(countdown->GetText(), "");
}

TEST_F(DeathNoticeTest, TheCountdownRoundsUpToWholeSeconds) {
    const struct {
        float seconds;
        // A started second counts as whole, so 2.01 gives 3 and 0.2 gives 1, while exactly 3 stays
        // 3. Time already past is held at 0, so -1 does not print a negative number.
        const char* line;
    } cases[] = {{3, "3"}, {2.01f, "3"}, {0.2f, "1"}, {0, "0"}, {-1, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(notice->CountdownLine(c.seconds), std::string("Back at the camp in ") + c.line + "\u2026") << c.seconds;
}

}  // namespace

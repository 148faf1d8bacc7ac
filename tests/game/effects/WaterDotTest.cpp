/*
 * Checks the slowdown a hero gets while it stands in water, together with the icon for it and the
 * body parts hidden by Swim. The fixture places one water object at x = 5 and a hero at the
 * origin, and the tests move the hero in and out. The water's slowdown is an ordinary dot_slow
 * status, so another source of the same id acts on that one status instead of adding its own.
 */
#include "game/effects/WaterDot.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "game/effects/DotPanel.h"
#include "game/effects/DotProcessing.h"
#include "game/effects/SlowPersonOnTouch.h"
#include "game/effects/Swim.h"
#include "game/entities/PersonExt.h"
#include "tests/game/combat/monster/MonsterWeaponFixture.h"

using VexCore::Person;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {

class WaterDotTest : public MonsterWeaponFixture {
protected:
    void SetUp() override {
        // The template is registered before the base set-up and instantiated after it.
        AddTemplate("world/Water", R"({"name": "Water", "position": [5, 0, 0],
            "components": [{"type": "WaterDot", "size": [3, 3]}]})");
        MonsterWeaponFixture::SetUp();
        catalogue.templates.Instantiate("world/Water");
        hero = Fighter(1, {}, {{StatusType::spd, 3}}, {PersonType::hero});
        swim = hero->gameObject().AddComponent<Swim>();
        // Swim hides just the parts listed here, so the hand stands for any listed part.
        swim->elements.emplace_back(&hero->transform().Find("hand")->gameObject());
        Step();
    }
    // Body and transform are set together so that physics and scene agree on the place; the three
    // frames let the contact be noticed.
    void MoveHero(float x) {
        hero->GetComponent<Rigidbody2D>()->SetPosition({x, 0});
        hero->transform().SetPosition({x, 0, 0});
        Step(3);
    }
    GameObject& Hand() { return hero->transform().Find("hand")->gameObject(); }

    Person* hero = nullptr;
    Swim* swim = nullptr;
};

TEST_F(WaterDotTest, HeroWadesSlowlyWithItsListedPartsHiddenUntilItLeaves) {
    MoveHero(5);
    // The hero's own speed of 3 less the water's 1 leaves 2.
    EXPECT_NEAR(hero->statusList.Spd(), 2.f, 1e-4f);
    EXPECT_EQ(CountOf(*hero, StatusDataId::dot_slow), 1);
    EXPECT_FALSE(Hand().ActiveSelf());
    DotPanel* panel = DotProcessing::GetDotPanel(*hero);
    ASSERT_NE(panel, nullptr) << "the slowdown's icon shows";
    EXPECT_EQ(panel->Count(), 1u);

    Step(600);  // 10 s in the water
    EXPECT_NEAR(hero->statusList.Spd(), 2.f, 1e-4f) << "the water's slowdown lasts while it wades";

    MoveHero(0);
    EXPECT_NEAR(hero->statusList.Spd(), 3.f, 1e-4f);
    EXPECT_TRUE(Hand().ActiveSelf());
    EXPECT_EQ(DotProcessing::GetDotPanel(*hero), nullptr);
}

TEST_F(WaterDotTest, PuddleInTheWaterRefreshesTheOneSlowdownWhichThenEnds) {
    MoveHero(5);
    const auto waterSlow = StatusOf(*hero, StatusDataId::dot_slow);
    ASSERT_TRUE(waterSlow);
    auto* puddle = GameObject::Create("puddle")->AddComponent<SlowPersonOnTouch>();
    // The puddle is destroyed on the next line, so its status is copied first to outlive it.
    const auto puddleSlow = puddle->SlowStatus().copy();
    GameObject::DestroyImmediate(&puddle->gameObject());
    PersonExt::AddOrUpdateDot(*hero, *puddleSlow);
    EXPECT_EQ(CountOf(*hero, StatusDataId::dot_slow), 1);
    // The same object is still in the list: the refresh changed its timeout and did not replace
    // it.
    EXPECT_EQ(StatusOf(*hero, StatusDataId::dot_slow), waterSlow);
    EXPECT_NEAR(waterSlow->timeout, 5.f, 1e-4f) << "the puddle's time";
    EXPECT_NEAR(hero->statusList.Spd(), 2.f, 1e-4f) << "the water's strength";

    // 320 frames are about 5.3 s, just past the 5 s taken from the puddle.
    Step(320);
    EXPECT_EQ(CountOf(*hero, StatusDataId::dot_slow), 0) << "over after the puddle's 5 s, still in the water";
    EXPECT_NEAR(hero->statusList.Spd(), 3.f, 1e-4f);

    // Walking out and in again slows it afresh.
    MoveHero(0);
    MoveHero(5);
    EXPECT_NEAR(hero->statusList.Spd(), 2.f, 1e-4f);
}

TEST_F(WaterDotTest, OtherActorsWadeFreely) {
    Person* monster = Fighter(2, {5, 0, 0}, {{StatusType::spd, 3}});
    Step(3);
    EXPECT_NEAR(monster->statusList.Spd(), 3.f, 1e-4f);
}

}  // namespace

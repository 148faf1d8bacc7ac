/*
 * Tests a boss weapon that throws summoned fighters at its target. The fixture gives the boss a
 * launcher whose summon is built from a template with a body, a monster behaviour and a sprite.
 * Using the launcher picks a target from the boss's view, creates the summon and moves it for two
 * seconds with its behaviour off and its sprite raised by one; the end of the flight, in whatever
 * way it comes, undoes both. The boss's targets have to be updated before each first throw,
 * because the launcher throws only when one is in view.
 */
#include "game/combat/hero/HedgehogLauncher.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/behaviour/BehaviourComponents.h"
#include "game/behaviour/Monster.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"
#include "tests/game/combat/hero/HeroWeaponFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class HedgehogLauncherTest : public HeroWeaponFixture {
protected:
    void SetUp() override {
        HeroWeaponFixture::SetUp();
        // Comes before the template below, which names the Monster component.
        BehaviourComponents::Register();
        // The launched kind fights with the ordinary monster behaviour once it has landed.
        catalogue.templates.Add("actors/TestHedgehog", nlohmann::json::parse(R"({"name": "TestHedgehog",
            "components": [{"type": "Person"}, {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true},
                           {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Monster"}],
            "children": [{"name": "view", "components": [{"type": "SpriteRenderer", "sortingOrder": 4}]}]})"));
        helper->actorPrefab = "actors/TestHedgehog";
        // The summon limit is 0, so any throw that succeeds shows that this weapon does not keep
        // to it. The view distance of 8 decides which heroes count as targets.
        boss = Fighter(MakeData("BossData", {{StatusType::hp, 100}, {StatusType::team, 2}, {StatusType::viewdst, 8},
                                             {StatusType::atk_spd, 1}, {StatusType::maxSumn, 0}}),
                       {0, 0, 0});
        launcher = Arm<HedgehogLauncher>(*boss);
        launcher->PersonToSummon = helper;
    }
    // Where a throw lands: the target plus the launcher's right-hand direction.
    Vector3 Landing(const Person& target) const {
        // Follows the launcher's rotation: with a right-hand direction of (1, 0), a hero at x 5
        // gives a landing point at x 6.
        const Vector3 right = launcher->transform().Right();
        return target.transform().Position() + Vector3{right.x, right.y, 0};
    }

    Person* boss = nullptr;
    HedgehogLauncher* launcher = nullptr;
};

TEST_F(HedgehogLauncherTest, ThrowsFreeSummonsAtTheTargetOverTwoSeconds) {
    Person* hero = Hero({5, 0, 0});
    Step();
    // Update fills the target list that the throw reads; the hero, 5 away, is within the view
    // distance of 8.
    ASSERT_TRUE(boss->GetTargets().Update().HasTargetsInView());

    // MaxSummons 0 and no gems, yet no refusal.
    launcher->useLogic(*boss);
    // Stops the test if nothing was thrown, because the first summon is read below.
    ASSERT_EQ(boss->summons.size(), 1u);
    NotePopUps();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(ImageTexts().empty());

    Person* summon = boss->summons[0].Get();
    // Worked out right after the throw, so later movement of the boss or hero does not shift the
    // expected point.
    const Vector3 landing = Landing(*hero);
    EXPECT_FALSE(summon->canDropLoot);
    EXPECT_EQ(summon->statusList.Team(), 2);
    EXPECT_FALSE(summon->IsFlip()) << "faces the target on its right";
    auto* behaviour = summon->GetComponent<Monster>();
    auto* picture = summon->gameObject().GetComponentInChildren<SpriteRenderer>(true);
    EXPECT_FALSE(behaviour->Enabled()) << "in flight";
    EXPECT_EQ(picture->SortingOrder(), 5) << "drawn above its usual order in flight";

    Step(60);  // one second: half way
    const float halfWay = summon->transform().Position().x;
    // The margins of 0.5 on both sides show that it travels gradually and neither waits at the
    // boss nor jumps to the landing point.
    EXPECT_GT(halfWay, 0.5f);
    EXPECT_LT(halfWay, landing.x - 0.5f);
    EXPECT_FALSE(behaviour->Enabled());

    // 125 frames in all, 2.08 s, just past the two seconds. The tolerance of 0.3 leaves room for
    // what the summon may do in its first frames after landing.
    Step(65);
    EXPECT_NEAR(summon->transform().Position().x, landing.x, 0.3f);
    EXPECT_NEAR(summon->transform().Position().y, landing.y, 0.3f);
    EXPECT_TRUE(behaviour->Enabled()) << "it fights once it has landed";
    EXPECT_EQ(picture->SortingOrder(), 4);

    // Without limit.
    for (int i = 0; i < 3; ++i) launcher->useLogic(*boss);
    // One from the first throw and three from the loop; the launcher's own count agrees.
    EXPECT_EQ(boss->summons.size(), 4u);
    EXPECT_EQ(launcher->SummonedCount(), 4);
}

TEST_F(HedgehogLauncherTest, SummonsNothingWithoutATargetInView) {
    // 30 away, far outside the view distance of 8.
    Hero({30, 0, 0});
    Step();
    boss->GetTargets().Update();
    launcher->useLogic(*boss);
    EXPECT_TRUE(boss->summons.empty());
}

TEST_F(HedgehogLauncherTest, AFlightCutShortGivesTheSummonItsBehaviourAndOrderBack) {
    Hero({5, 0, 0});
    Step();
    boss->GetTargets().Update();
    launcher->useLogic(*boss);
    Person* summon = boss->summons[0].Get();
    auto* behaviour = summon->GetComponent<Monster>();
    auto* picture = summon->gameObject().GetComponentInChildren<SpriteRenderer>(true);
    // 10 of about 120 frames, so the flight is well under way but far from its end.
    Step(10);
    ASSERT_FALSE(behaviour->Enabled()) << "still in flight";
    ASSERT_EQ(picture->SortingOrder(), 5) << "drawn over what it flies across";
    // A death stops the flight the same way, but the dead summon's object is gone by the end of
    // that frame; here the flight alone is stopped, and the summon lives on.
    auto* body = summon->gameObject().GetComponentInChildren<Rigidbody2D>(true);
    // Stops the tweens of the body if there is one and otherwise those of the transform. The cast
    // gives both branches of the conditional one common type.
    Tweens::KillTweensOf(body ? static_cast<const Object&>(*body) : summon->transform());
    // No Step lies between, so stopping the flight itself must give the behaviour and the sorting
    // order back.
    EXPECT_TRUE(behaviour->Enabled());
    EXPECT_EQ(picture->SortingOrder(), 4);
    // Killed, it is forgotten by the boss.
    summon->Kill();
    // The boss's list is checked only after two frames, which let the death run its course.
    Step(2);
    EXPECT_TRUE(boss->summons.empty());
}

}  // namespace

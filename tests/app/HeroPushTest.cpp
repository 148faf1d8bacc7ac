// The hero walking into the shipped monsters of the hero base: it is held back or slides round
// them instead of shoving them across the field, while a weapon's knockback still throws them
// as far as it says.

#include <gtest/gtest.h>

#include <string>

#include "game/behaviour/StateMachine.h"
#include "tests/app/HeroBaseSession.h"

namespace {

class HeroPushTest : public HeroBaseSession {
protected:
    // A monster of the definition standing at `at` with its own behaviour stopped, so that only
    // what pushes it moves it.
    VexCore::Person& StandingMonster(const std::string& definition, Vector2 at) {
        VexCore::Person& monster = Spawn(definition, at);
        session->StepFrames(1);
        if (auto* behaviour = monster.GetComponent<StateMachine>()) behaviour->SetEnabled(false);
        monster.SetMoveDir({});
        return monster;
    }
};

TEST_F(HeroPushTest, WalkingIntoAMonsterForTwoSecondsHardlyMovesIt) {
    // An open meadow west of the river, away from the spawn areas' crowds.
    for (const char* kind : {"SlimeData", "HedgehogData", "HedgehogBossData"}) {
        SCOPED_TRACE(kind);
        Place(Hero(), {60, 44});
        VexCore::Person& monster = StandingMonster(kind, {62, 44});
        const Vector2 before = Feet(monster);
        Input().SetKey("right", true);
        Seconds(2);
        Input().SetKey("right", false);
        EXPECT_LT(Vector2::Distance(Feet(monster), before), 0.5f);
        // The hero did walk up to it and press on.
        EXPECT_GT(Feet(Hero()).x, 61);
        GameObject::Destroy(&monster.gameObject());
        session->StepFrames(1);
    }
}

TEST_F(HeroPushTest, AWeaponsKnockbackStillThrowsAHeavyMonsterItsFullLength) {
    Place(Hero(), {60, 44});
    VexCore::Person& slime = StandingMonster("SlimeData", {61.5f, 44});
    const Vector2 before = Feet(slime);
    Hero().statusList.SetKnockback(1.5f);
    ASSERT_TRUE(slime.Hit(Hero()));
    Seconds(0.5f);
    EXPECT_NEAR(Vector2::Distance(Feet(slime), before), 1.5f, 0.15f);
    EXPECT_GT(Feet(slime).x, before.x);
}

}  // namespace

/*
 * Checks what happens when one entity hits another: whether the hit is allowed, the push it gives,
 * the damage, and who is recorded as the killer. Most tests use MakePair to set up a victim and an
 * attacker of different teams, then call Hit on the victim. Hit decides and records at once, but
 * the damage waits in the victim's statusList until the next update, so hp is read after a Step.
 * The last tests cover self damage and the bounds of an entity's shape.
 */
#include "game/entities/Entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Transform.h"
#include "tests/game/entities/PersonFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class EntityTest : public PersonFixture {
protected:
    // A victim at the origin and an attacker of another team ten units to its right.
    void MakePair(float victimSpeed, float knockback) {
        victim = Spawn(MakeData("VictimData", {{StatusType::hp, 100}, {StatusType::team, 1}, {StatusType::spd, victimSpeed}}));
        attacker = Spawn(MakeData("AttackerData", {{StatusType::hp, 100}, {StatusType::team, 2}, {StatusType::dmg, 4},
                                                   {StatusType::knock, knockback}}),
                         {10, 0, 0});
        // One frame runs so that both persons are fully started before a test hits them.
        Step();
    }

    Person* victim = nullptr;
    Person* attacker = nullptr;
};

struct KnockCase {
    const char* name;
    float victimSpeed;
    float knockback;
    float endX;  // where the victim stands once the push is over
    friend void PrintTo(const KnockCase& c, std::ostream* os) { *os << c.name; }
};

// EntityTest is already a fixture, so the parameter comes from WithParamInterface and not from
// TestWithParam, which would bring in a second Test base.
class KnockbackTest : public EntityTest, public ::testing::WithParamInterface<KnockCase> {};

// The push lasts 0.25 s. At 60 frames a second the first look, after 6 frames, falls inside it,
// and the second, after 24, falls well past it.
TEST_P(KnockbackTest, PushesTheBodyAlongTheLineToTheAttackerOverAQuarterSecond) {
    const KnockCase& c = GetParam();
    MakePair(c.victimSpeed, c.knockback);

    ASSERT_TRUE(victim->Hit(*attacker));
    Step(6);  // 0.1 s: under way, not yet there
    const float midX = victim->transform().Position().x;
    // Cases that end at 0 have no way to be halfway, so only real pushes are checked in flight.
    // For an end of -3 the distance must lie between 0.05 and 2.95.
    if (c.endX != 0) {
        EXPECT_GT(std::fabs(midX), 0.05f);
        EXPECT_LT(std::fabs(midX), std::fabs(c.endX) - 0.05f);
    }
    Step(18);  // 0.4 s in all
    EXPECT_NEAR(victim->transform().Position().x, c.endX, 0.05f);
    EXPECT_NEAR(victim->transform().Position().y, 0, 0.05f);
    EXPECT_FALSE(victim->knockTween.IsActive());
    // The damage lands whether or not it moves.
    EXPECT_EQ(victim->statusList.CurrentHp(), 96);
}

// The attacker stands at x = 10, so away from it is negative: a knockback of 3 ends at -3, and one
// of -3 pulls the victim to 3. A victim with speed 0 stays put whatever the knockback.
INSTANTIATE_TEST_SUITE_P(Cases, KnockbackTest,
                         ::testing::Values(KnockCase{"ImmobileIsNotMoved", 0, 3, 0},
                                           KnockCase{"PushedAway", 1, 3, -3},
                                           KnockCase{"NegativePullsToward", 1, -3, 3},
                                           KnockCase{"TooWeakToPush", 1, 0.05f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityTest, ANewPushReplacesTheRunningOne) {
    MakePair(1, 3);
    ASSERT_TRUE(victim->Hit(*attacker));
    // The second hit overwrites knockTween, so a copy of the handle is kept to ask about the first
    // push afterwards.
    const Tween first = victim->knockTween;
    // Three frames are 0.05 s, so the first push is still running when the second hit comes.
    Step(3);
    ASSERT_TRUE(victim->Hit(*attacker));
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(victim->knockTween.IsActive());
}

// setUp changes a pair that could otherwise fight, so each case differs from Lands in the one
// thing it arranges.
struct RefusalCase {
    const char* name;
    std::function<void(Person& attacker, Person& victim)> setUp;
    bool landed;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class HitRuleTest : public EntityTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HitRuleTest, RefusedHitsChangeNothingButTheKillerRecord) {
    const RefusalCase& c = GetParam();
    MakePair(1, 0);
    c.setUp(*attacker, *victim);
    // Counted after setUp, so that modifiers added by the case itself are not mistaken for the
    // hit's damage.
    const std::size_t modifiers = victim->statusList.values.size();
    int hits = 0;
    victim->OnHit.Add([&](Entity&) { ++hits; });

    EXPECT_EQ(victim->Hit(*attacker), c.landed);
    // A landed hit is one damage modifier waiting for the next update.
    EXPECT_EQ(victim->statusList.values.size(), modifiers + (c.landed ? 1 : 0));
    EXPECT_EQ(hits, c.landed ? 1 : 0);
    // These hold for refused hits too: the attacker is recorded before the outcome is known to the
    // caller.
    EXPECT_EQ(victim->killer->Name(), "AttackerData");
    EXPECT_EQ(victim->killer->Type(), "monster");
    EXPECT_EQ(victim->killer->ZoneId(), 1);
}

std::shared_ptr<VexCore::Status> Condition(StatusType type, float value) {
    return std::make_shared<VexCore::Status>(type, VexCore::Operation::sum, value);
}

// Friend moves the victim to the attacker's team, and the two dead cases set hp to 0 on either
// side. The attack conditions belong to the victim, while the stat that meets them is looked for
// on the attacker.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitRuleTest,
    ::testing::Values(
        RefusalCase{"Lands", [](Person&, Person&) {}, true},
        RefusalCase{"Friend", [](Person& a, Person& v) { v.SetTeam(a.statusList.Team()); }, false},
        RefusalCase{"DeadVictim", [](Person&, Person& v) { v.statusList.SetCurrentHp(0); }, false},
        RefusalCase{"DeadAttacker", [](Person& a, Person&) { a.statusList.SetCurrentHp(0); }, false},
        RefusalCase{"ImmortalVictim", [](Person&, Person& v) { v.immortal = true; }, false},
        RefusalCase{"MissingDig", [](Person&, Person& v) { v.attackCondition.push_back(Condition(StatusType::dig, 1)); },
                    false},
        // Only the kind of a condition counts, not its amount.
        RefusalCase{"AnyDigWillDo",
                    [](Person& a, Person& v) {
                        // The victim asks for 5 dig and the attacker has 1, yet the hit lands.
                        v.attackCondition.push_back(Condition(StatusType::dig, 5));
                        a.statusList.SetDig(1);
                    },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityTest, ATreeThatNeedsDigTakesNoDamageFromBareHands) {
    MakePair(0, 0);
    victim->attackCondition.push_back(Condition(StatusType::dig, 1));
    EXPECT_FALSE(victim->Hit(*attacker));
    // Damage is applied on update, so without these frames the hp would read 100 even if the hit
    // had landed.
    Step(2);
    EXPECT_EQ(victim->statusList.CurrentHp(), 100);
}

TEST_F(EntityTest, CheckCanHitToRefusesAMissingOrDestroyedTarget) {
    MakePair(1, 0);
    EXPECT_FALSE(attacker->CheckCanHitTo(nullptr));
    EXPECT_TRUE(attacker->CheckCanHitTo(victim));
    GameObject::Destroy(&victim->gameObject());
    // No frame runs after Destroy, so the target must be refused from the moment it is marked, not
    // only once it is gone.
    EXPECT_FALSE(attacker->CheckCanHitTo(victim));
}

TEST_F(EntityTest, HittingSomeoneLeavesTheRecordOfWhoHurtYouAlone) {
    MakePair(0, 0);
    // Team 3 differs from the victim's team 1, so the strike below is not refused as friendly.
    Person* third = Spawn(MakeData("ThirdData", {{StatusType::hp, 100}, {StatusType::team, 3}}), {-10, 0, 0});
    Step();
    ASSERT_TRUE(victim->Hit(*attacker));
    // The victim strikes back at someone else: its own record names itself, and the one it
    // holds of its attacker still names the attacker.
    victim->statusList.SetDmg(1);
    ASSERT_TRUE(third->Hit(*victim));
    EXPECT_EQ(victim->killer->Name(), "AttackerData");
    EXPECT_EQ(third->killer->Name(), "VictimData");
}

TEST_F(EntityTest, KillCreditGoesToTheCreator) {
    MakePair(0, 0);
    // The uid starts with 2, which sets this zone apart from the 1 that the attacker's default id
    // gives.
    Person* made = Spawn(MakeData("SummonData", {{StatusType::hp, 5}, {StatusType::team, 2}}, {PersonType::monster}, 2002005));
    EXPECT_EQ(made->GetKiller()->Name(), "SummonData");
    made->creator = attacker;
    EXPECT_EQ(made->GetKiller()->Name(), "AttackerData");
    // The summon still holds its creator reference here, and GetKiller must notice that the
    // creator no longer exists.
    GameObject::Destroy(&attacker->gameObject());
    Step();
    // A creator that is gone leaves the credit with the entity itself.
    EXPECT_EQ(made->GetKiller()->Name(), "SummonData");
    EXPECT_EQ(made->GetKiller()->ZoneId(), 2);
}

TEST_F(EntityTest, SelfDamageTruncatesAndAppliesDefence) {
    PersonData* data = MakeData("ArmouredData", {{StatusType::hp, 50}, {StatusType::def, 4}});
    Person* person = Spawn(data);
    Step();
    // 9.9 is cut to 9, defence takes 4 / 2 = 2, and the remaining 7 leaves 50 - 7 = 43 hp.
    person->AddSelfDamage(9.9f);  // 9, less half of 4
    Step();
    EXPECT_EQ(person->statusList.CurrentHp(), 43);
    EXPECT_FALSE(person->FullHp());
    person->statusList.restoreHp();
    EXPECT_TRUE(person->FullHp());
}

TEST_F(EntityTest, BoundsAreThoseOfTheCollisionShape) {
    PersonData* data = MakeData("BoxData", {{StatusType::hp, 1}});
    Person* person = Spawn(data, {3, 4, 0});
    // The offset moves the shape but not the person, so the centre is expected at 4 + 0.5 = 4.5.
    person->GetComponent<BoxCollider2D>()->SetOffset({0, 0.5f});
    const Bounds bounds = person->Bounds();
    EXPECT_NEAR(bounds.center.x, 3, 1e-4f);
    EXPECT_NEAR(bounds.center.y, 4.5f, 1e-4f);
    EXPECT_NEAR(bounds.size.x, 1, 1e-4f);

    // Without a collider the bounds shrink to a point at the object's position.
    GameObject* bare = GameObject::Create("Bare");
    bare->transform().SetPosition({1, 2, 0});
    Person* shapeless = bare->AddComponent<Person>();
    EXPECT_EQ(shapeless->Bounds().center, (Vector3{1, 2, 0}));
    EXPECT_EQ(shapeless->Bounds().size, Vector3{});
}

}  // namespace

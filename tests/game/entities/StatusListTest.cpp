/*
 * Checks how a StatusList adds up, ticks, shares and drops its Status modifiers. Small builders
 * make plain modifiers, dots and timed buffs, and a fixture supplies a list with 100 health. Most
 * behaviour is driven through Update: a hit joins the list as a dot, changes the curhp modifier on
 * the next Update and is then removed. Modifiers are shared pointers, so one object may sit in an
 * item's list and a wearer's list at once. Several tests therefore write to a modifier directly
 * and expect the lists holding it to notice.
 */
#include "game/entities/StatusList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"

using VexCore::Operation;
using VexCore::Status;
using VexCore::StatusDataId;
using VexCore::StatusType;
using StatusPtr = StatusList::StatusPtr;

namespace {

// Makes a plain modifier: with no timeout and no dot flag set, it stays listed and counts towards
// its type's sum until something removes it or changes it.
StatusPtr Mod(StatusType type, Operation operation, float value) {
    return std::make_shared<Status>(type, operation, value);
}

// A dot is kept out of sums and instead applies its value to the modifier of the same type, using
// up one stack each time. With the default period of 0 and a single stack it lands once, on the
// next Update, which is also how hits behave.
StatusPtr Dot(StatusType type, float value, int stack = 1, float period = 0) {
    StatusPtr dot = Mod(type, Operation::sum, value);
    dot->isDot = true;
    dot->stack = stack;
    dot->SetTimeout(period);
    return dot;
}

// A buff differs from a dot in that its value counts in the sum while it lasts. Its total life is
// period times stack: 2 s with 3 stacks lasts 6 s.
StatusPtr Buff(StatusType type, float value, float period, int stack) {
    StatusPtr buff = Mod(type, Operation::sum, value);
    buff->SetTimeout(period);
    buff->stack = stack;
    return buff;
}

// Reads the exact curhp sum, where CurrentHp() truncates: 91.5 here is 91 there. Dots are not part
// of a sum, so a hit still waiting for Update does not show.
float Health(const StatusList& list) { return list.SumType(StatusType::curhp); }

// An actor's list as it starts: maximum health, full current health, no summons.
class Actor : public ::testing::Test {
protected:
    void SetUp() override {
        // Maximum health has to be listed before the reset, because ResetCurrentStats fills
        // current health from it. Afterwards the list holds three modifiers: hp, curhp and
        // curSumn.
        stats.AddStatus(Mod(StatusType::hp, Operation::sum, 100));
        stats.ResetCurrentStats();
    }
    StatusList stats;
};

// Plain description of one modifier for the table below. The defaults give a dmg modifier that is
// not a dot, so a row spells out only what differs.
struct ModSpec {
    Operation operation;
    float value;
    bool isDot = false;
    StatusType type = StatusType::dmg;
};

// One row of the table: the modifiers to add, in order, and the dmg sum they must give. The name
// is printed when the row fails.
struct SumTableCase {
    const char* name;
    std::vector<ModSpec> modifiers;
    float expected;
};

class StatusListSumType : public ::testing::TestWithParam<SumTableCase> {};

// The rule under test is the total of the sums times one plus the total of the mults. Mults add to
// each other before they apply, so 10 with 0.1 and 0.2 gives 10 * 1.3 = 13, not 10 * 1.1 * 1.2 =
// 13.2.
TEST_P(StatusListSumType, CombinesSumsAndMults) {
    StatusList list;
    for (const ModSpec& m : GetParam().modifiers) {
        StatusPtr s = Mod(m.type, m.operation, m.value);
        s->isDot = m.isDot;
        list.AddStatus(s);
    }
    EXPECT_FLOAT_EQ(list.SumType(StatusType::dmg), GetParam().expected) << GetParam().name;
}

// The rows also pin the edges: an empty list gives 0, a mult with no sum to scale gives 0, a mult
// placed before its sum still applies, and a mult of -1 brings the factor to exactly 0.
INSTANTIATE_TEST_SUITE_P(
    Table, StatusListSumType,
    ::testing::Values(
        SumTableCase{"nothing", {}, 0},
        SumTableCase{"sum and mult", {{Operation::sum, 10}, {Operation::mult, 0.5f}}, 15},
        SumTableCase{"mult without a base", {{Operation::mult, 0.5f}}, 0},
        SumTableCase{"mults add up", {{Operation::mult, 0.1f}, {Operation::sum, 10}, {Operation::mult, 0.2f}}, 13},
        SumTableCase{"sums add up", {{Operation::sum, 4}, {Operation::sum, 6}}, 10},
        SumTableCase{"none is ignored", {{Operation::sum, 10}, {Operation::none, 5}}, 10},
        SumTableCase{"dots never count", {{Operation::sum, 10}, {Operation::sum, 50, true}, {Operation::mult, 1, true}},
                     10},
        SumTableCase{"other types do not count", {{Operation::sum, 10}, {Operation::sum, 3, false, StatusType::hp}}, 10},
        SumTableCase{"negative base", {{Operation::sum, -10}, {Operation::mult, 0.5f}}, -15},
        SumTableCase{"mult of -1 cancels", {{Operation::sum, 10}, {Operation::mult, -1}}, 0}));

// Each getter shapes its sum in its own way. View range 3.5 and person size 2.7 lose their
// fraction, item size and recharge keep theirs, and speed is 3 * 1.5 = 4.5. A stat with no
// modifier, such as defence here, reads as 0.
TEST(StatusList, DerivedStats) {
    StatusList list;
    list.AddStatus(Mod(StatusType::hp, Operation::sum, 99.9f));
    list.AddStatus(Dot(StatusType::hp, 50));
    list.AddStatus(Mod(StatusType::atk_spd, Operation::sum, 2));
    list.AddStatus(Mod(StatusType::atk_dst, Operation::sum, 5));
    list.AddStatus(Mod(StatusType::viewdst, Operation::sum, 3.5f));
    list.AddStatus(Mod(StatusType::personsize, Operation::sum, 2.7f));
    list.AddStatus(Mod(StatusType::itemsize, Operation::sum, 1.5f));
    list.AddStatus(Mod(StatusType::recharge, Operation::sum, 0.25f));
    list.AddStatus(Mod(StatusType::spd, Operation::sum, 3));
    list.AddStatus(Mod(StatusType::spd, Operation::mult, 0.5f));

    EXPECT_EQ(list.MaxHp(), 99);  // truncated; the dot of 50 does not count
    // The stored attack speed of 2 is read back as 0.5, not as the sum itself.
    EXPECT_FLOAT_EQ(list.AtkSpd(), 0.5f);
    // The cap is the untruncated view range sum: attack distance 5 comes down to 3.5, although
    // ViewDst() itself reports 3.
    EXPECT_FLOAT_EQ(list.AtkDst(), 3.5f);  // never beyond the view range
    EXPECT_EQ(list.ViewDst(), 3);
    EXPECT_FLOAT_EQ(list.PersonSize(), 2);
    EXPECT_FLOAT_EQ(list.ItemSize(), 1.5f);
    EXPECT_FLOAT_EQ(list.Recharge(), 0.25f);
    EXPECT_FLOAT_EQ(list.Spd(), 4.5f);
    EXPECT_EQ(list.Def(), 0);

    list.SetKnockback(1.5f);
    list.SetDig(2);
    list.SetCurrentSummons(1);
    // The setter replaces the 2.7 already listed and does not add to it, so the size reads 3.
    list.SetPersonSize(3);
    EXPECT_FLOAT_EQ(list.Knockback(), 1.5f);
    EXPECT_EQ(list.Dig(), 2);
    EXPECT_EQ(list.CurrentSummons(), 1);
    EXPECT_FLOAT_EQ(list.PersonSize(), 3);
}

// Order matters here: 7.9 becomes 7 and then 14, while doubling first would give 15.8 and so 15.
// The roll is made on each call to Dmg(), so two reads in a row may differ.
TEST(StatusList, DamageIsTruncatedThenDoubledOnACriticalRollEveryRead) {
    // A fixed seed keeps the run repeatable, which the mixed 50 percent case below relies on.
    Random::InitState(1);
    StatusList list;
    list.AddStatus(Mod(StatusType::dmg, Operation::sum, 7.9f));
    for (int i = 0; i < 200; ++i) EXPECT_EQ(list.Dmg(), 7);

    list.AddStatus(Mod(StatusType::crit, Operation::sum, 100));
    for (int i = 0; i < 200; ++i) EXPECT_EQ(list.Dmg(), 14);

    // The crit modifier was added last, so back() is that one. Writing its value straight into the
    // field lowers the chance from 100 to 50.
    list.values.back()->value = 50;
    std::set<int> seen;
    // A set keeps only the distinct results, so the test asks that both the plain and the doubled
    // damage turn up in 200 reads, and nothing else.
    for (int i = 0; i < 200; ++i) seen.insert(list.Dmg());
    EXPECT_EQ(seen, (std::set<int>{7, 14}));
}

// A hit of 10 against defence 3 costs 8.5 health, which fits half the defence being taken off: 10
// - 1.5. The fraction is kept in the sum, and only CurrentHp() truncates it.
TEST_F(Actor, HitWithDefenceLandsOnTheNextUpdate) {
    stats.AddStatus(Mod(StatusType::def, Operation::sum, 3));
    stats.Hit(10, true);
    EXPECT_FLOAT_EQ(Health(stats), 100);  // not at once

    stats.Update(0.016f);
    EXPECT_FLOAT_EQ(Health(stats), 91.5f);
    EXPECT_EQ(stats.CurrentHp(), 91);
    // The hit was a dot with one use, so it has to be off the list by the end of the Update that
    // applied it.
    EXPECT_FALSE(stats.HasStatus([](const Status& s) { return s.isDot; }));

    stats.Hit(10, false);  // without defence the full amount
    stats.Update(0.016f);
    EXPECT_FLOAT_EQ(Health(stats), 81.5f);
}

// Defence 100 far outweighs a hit of 1. Without a floor of 1 the result would be no damage, or
// even a gain in health.
TEST_F(Actor, AnyHitWithDefenceDoesAtLeastOne) {
    stats.AddStatus(Mod(StatusType::def, Operation::sum, 100));
    stats.Hit(1, true);
    stats.Update(0.016f);
    EXPECT_FLOAT_EQ(Health(stats), 99);
}

// Hits are separate entries and neither replaces the other, so 10 and 15 both count: 100 - 25 =
// 75. The second Update shows that spent hits do not land again.
TEST_F(Actor, TwoHitsInOneFrameBothLandOnce) {
    stats.Hit(10, false);
    stats.Hit(15, false);
    stats.Update(0.016f);
    EXPECT_FLOAT_EQ(Health(stats), 75);
    EXPECT_EQ(stats.values.size(), 3u);  // hp, curhp, curSumn: both hits spent and removed
    stats.Update(0.016f);
    EXPECT_FLOAT_EQ(Health(stats), 75);
}

// The buff raises speed from 3 to 5 at full strength for its whole life; using up a stack
// lengthens nothing and weakens nothing.
TEST_F(Actor, TimedBuffCountsForItsPeriodsAndIsRemovedOnce) {
    stats.AddStatus(Mod(StatusType::spd, Operation::sum, 3));
    const StatusPtr buff = Buff(StatusType::spd, 2, 2, 3);
    stats.AddStatus(buff);
    std::vector<StatusPtr> removed;
    stats.OnStatusRemoved.Add([&](const StatusPtr& s) { removed.push_back(s); });

    // Three periods of 2 s in steps of 0.5 s: counted through 5.5 s, gone at 6 s.
    for (int step = 1; step <= 11; ++step) {
        stats.Update(0.5f);
        EXPECT_FLOAT_EQ(stats.Spd(), 5) << "after " << step * 0.5f << " s";
    }
    stats.Update(0.5f);
    EXPECT_FLOAT_EQ(stats.Spd(), 3);
    // Four more updates run after the expiry, so a second removal notice for the same buff would
    // be caught.
    for (int step = 0; step < 4; ++step) stats.Update(0.5f);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], buff);
}

// A list of plain modifiers only is cleaned up too: a spent stack written from outside, and a
// caller's own clean-up test, still take effect on the next Update.
TEST_F(Actor, PlainListsAreStillCleanedUpOnUpdate) {
    const StatusPtr speed = Mod(StatusType::spd, Operation::sum, 3);
    stats.AddStatus(speed);
    stats.Update(0.5f);
    ASSERT_FLOAT_EQ(stats.Spd(), 3);
    // A stack of 0 means spent. Nothing calls RemoveStatus here, so the next Update has to find
    // the modifier and drop it by itself.
    speed->stack = 0;
    stats.Update(0.5f);
    EXPECT_FLOAT_EQ(stats.Spd(), 0);
    EXPECT_FALSE(stats.HasStatus([&](const Status& s) { return &s == speed.get(); }));

    stats.AddStatus(Mod(StatusType::dmg, Operation::sum, 7));
    // This test is asked during Update, and a modifier for which it returns true is removed.
    // Damage goes to 0, while hp, which does not match, stays at 100.
    stats.predicateRemoveInUpdate = [](const Status& s) { return s.type == StatusType::dmg; };
    stats.Update(0.5f);
    EXPECT_EQ(stats.Dmg(), 0);
    EXPECT_EQ(stats.MaxHp(), 100);
}

// A list skips its walk while it holds nothing that ticks or is spent; a modifier turned into a
// buff or a dot by a direct write after it joined, in one list or in two at once (an item's and
// its wearer's), must still be heard in every list that holds it, and one that left a list must
// not stop another list that holds it from walking.
TEST(StatusListActing, ModifiersThatStartActingAfterJoiningStillTick) {
    struct Case {
        const char* name;
        std::function<void(Status&)> turn;  // makes the plain speed modifier act
    };
    const std::vector<Case> cases = {
        {"a timeout", [](Status& s) { s.SetTimeout(0.5f); }},
        {"a spent stack", [](Status& s) { s.stack = 0; }},
        {"a stack spent by a decrement", [](Status& s) { --s.stack; }},
        {"a dot flag", [](Status& s) { s.isDot = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatusList item, wearer;
        const StatusPtr speed = Mod(StatusType::spd, Operation::sum, 3);
        item.AddStatus(speed);
        // AddList puts the same modifier object into the wearer's list, so the single write made
        // by turn below has to wake both lists.
        wearer.AddList(item);
        wearer.AddStatus(Mod(StatusType::spd, Operation::sum, 1));
        // This Update runs while the wearer holds only plain modifiers, so the list has had its
        // chance to settle into skipping the walk before the modifier changes.
        wearer.Update(0.5f);
        ASSERT_FLOAT_EQ(wearer.Spd(), 4);
        c.turn(*speed);
        for (int step = 0; step < 3; ++step) {
            // Both lists are updated in each step, because each one has to drop the shared
            // modifier from its own container. Once it is gone, the wearer keeps only its own
            // speed of 1.
            item.Update(0.5f);
            wearer.Update(0.5f);
        }
        EXPECT_FALSE(item.HasStatus([&](const Status& s) { return &s == speed.get(); }));
        EXPECT_FALSE(wearer.HasStatus([&](const Status& s) { return &s == speed.get(); }));
        EXPECT_FLOAT_EQ(wearer.Spd(), 1);
    }

    // A dot that left one list keeps ticking in the other, and ticks again where it comes back.
    StatusList first, second;
    // The poison takes 1 health per second and has 2 stacks. Four steps of 0.5 s use both in the
    // second list, 10 to 8, while the first list stays at 10.
    const StatusPtr poison = Dot(StatusType::curhp, -1, 2, 1);
    first.SetValueOrCreateStatus(StatusType::curhp, 10);
    second.SetValueOrCreateStatus(StatusType::curhp, 10);
    first.AddStatus(poison);
    second.AddStatus(poison);
    first.RemoveStatus(poison);
    for (int step = 0; step < 4; ++step) {
        first.Update(0.5f);
        second.Update(0.5f);
    }
    EXPECT_FLOAT_EQ(Health(first), 10);
    EXPECT_FLOAT_EQ(Health(second), 8);
    EXPECT_FALSE(second.HasStatus([&](const Status& s) { return &s == poison.get(); }));
    // The stack ran out in the second list, so it is refilled before the poison goes back into the
    // first. Two steps of 0.5 s then make one tick: 10 to 9.
    poison->stack = 1;
    first.AddStatus(poison);
    for (int step = 0; step < 2; ++step) first.Update(0.5f);
    EXPECT_FLOAT_EQ(Health(first), 9);
}

// Three stacks of -2 at a period of 1 s take 100 to 98, 96 and 94. The callback reads health that
// has already changed, so it runs after the value is applied. Ten steps cover 5 s, which leaves 2
// s to show that no fourth tick comes.
TEST_F(Actor, DotWithAPeriodChangesItsTargetOncePerPeriod) {
    const StatusPtr poison = Dot(StatusType::curhp, -2, 3, 1);
    stats.AddStatus(poison);
    std::vector<float> healthAtSteps;
    stats.OnDotStep.Add([&](const StatusPtr& s) {
        EXPECT_EQ(s, poison);
        healthAtSteps.push_back(Health(stats));
    });
    for (int step = 0; step < 10; ++step) stats.Update(0.5f);
    EXPECT_EQ(healthAtSteps, (std::vector<float>{98, 96, 94}));
    EXPECT_FALSE(stats.HasStatus([](const Status& s) { return s.isDot; }));
}

TEST_F(Actor, HealthReaching04IsDeathAndDropsEveryTimedModifierOnTheSameUpdate) {
    stats.SetValueOrCreateStatus(StatusType::curhp, 10.4f);
    const StatusPtr armour = Mod(StatusType::def, Operation::sum, 1);
    stats.AddStatus(armour);
    stats.AddStatus(Buff(StatusType::spd, 2, 100, 1));
    // With a period of 10 s this dot cannot tick during the test. If it is gone at death, death
    // removed it and not a spent stack.
    stats.AddStatus(Dot(StatusType::curhp, -0.1f, 5, 10));
    int deaths = 0;
    bool timedGoneAtDeath = false;
    stats.OnDie.Add([&] {
        ++deaths;
        // The list is inspected inside the callback, which proves that the timed modifiers are
        // dropped before OnDie is raised and not just by the end of Update.
        timedGoneAtDeath = !stats.HasStatus([](const Status& s) { return s.IsDotOrBuff(); });
    });

    // 10.4 - 10 leaves 0.4, which already counts as dead. The hit only waits in the list until
    // Update, so IsDie() is still false right after it.
    stats.Hit(10, false);
    EXPECT_FALSE(stats.IsDie());
    stats.Update(0.016f);
    EXPECT_NEAR(Health(stats), 0.4f, 1e-5f);
    EXPECT_TRUE(stats.IsDie());
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(timedGoneAtDeath);
    EXPECT_TRUE(stats.HasStatus([&](const Status& s) { return &s == armour.get(); }));

    // Dead lists fire no second time and keep dropping new timed modifiers.
    stats.AddStatus(Buff(StatusType::spd, 2, 100, 1));
    stats.Update(0.016f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(stats.HasStatus([](const Status& s) { return s.IsDotOrBuff(); }));

    // A subscription made after the death fires on the next check.
    int late = 0;
    stats.OnDie.Add([&] { ++late; });
    stats.Update(0.016f);
    stats.Update(0.016f);
    EXPECT_EQ(late, 1);
}

// CheckDie looks at health first and does nothing at 100, while StartDie raises OnDie whatever the
// health is. Raising it also empties the subscriptions, so a listener hears one death at most
// unless it subscribes again.
TEST_F(Actor, CheckDieOnlyWhenDeadAndStartDieAlways) {
    int deaths = 0;
    stats.OnDie.Add([&] { ++deaths; });
    stats.CheckDie();
    EXPECT_EQ(deaths, 0);
    stats.StartDie();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(stats.OnDie.Empty());
}

TEST_F(Actor, KillSelfKillsEvenWithAFractionOfHealth) {
    stats.SetValueOrCreateStatus(StatusType::curhp, 37.6f);
    int deaths = 0;
    stats.OnDie.Add([&] { ++deaths; });
    stats.KillSelf();
    stats.Update(0.016f);
    EXPECT_TRUE(stats.IsDie());
    EXPECT_EQ(deaths, 1);
}

// Restoring brings current health back up to the maximum. Resetting does the same from 5 to 100
// and also sets the summon count from 3 to 0.
TEST_F(Actor, RestoreAndResetHealth) {
    stats.Hit(30, false);
    stats.Update(0.016f);
    EXPECT_TRUE(stats.NeedRestoreHp());
    stats.restoreHp();
    EXPECT_EQ(stats.CurrentHp(), 100);
    EXPECT_FALSE(stats.NeedRestoreHp());

    stats.SetCurrentSummons(3);
    stats.SetCurrentHp(5);
    stats.ResetCurrentStats();
    EXPECT_EQ(stats.CurrentHp(), 100);
    EXPECT_EQ(stats.CurrentSummons(), 0);
}

// A modifier's effective value is its value plus upStep times level: 5 + 2 * 3 = 11. The list
// writes its level into the modifiers it holds and into those that join later, so the order of
// SetLevel and AddStatus does not matter.
TEST(StatusList, LevelReachesEveryModifierAndLaterOnes) {
    StatusList list;
    const StatusPtr damage = Mod(StatusType::dmg, Operation::sum, 5);
    damage->upStep = 2;
    list.AddStatus(damage);
    list.SetLevel(3);
    EXPECT_EQ(list.Level(), 3);
    EXPECT_FLOAT_EQ(damage->Value(), 11);
    EXPECT_FLOAT_EQ(list.SumType(StatusType::dmg), 11);

    const StatusPtr later = Mod(StatusType::hp, Operation::sum, 1);
    list.AddStatus(later);
    EXPECT_EQ(later->level, 3);
}

TEST(StatusList, SetValueOrCreateStatusCreatesOnceThenReuses) {
    StatusList list;
    int added = 0;
    list.OnStatusAdded.Add([&](const StatusPtr&) { ++added; });
    const StatusPtr team = list.SetValueOrCreateStatus(StatusType::team, 2);
    EXPECT_EQ(list.Team(), 2);
    EXPECT_EQ(team->operation, Operation::sum);
    EXPECT_EQ(team->stack, 1);
    EXPECT_FALSE(team->IsDotOrBuff());
    EXPECT_EQ(added, 1);

    int changes = 0;
    // The listener joins after creation, so the two changes it counts are the write of 1 and the
    // write of 0. Both reuse the same modifier, and OnStatusAdded stays at one call.
    team->OnChange.Add([&](Status&) { ++changes; });
    EXPECT_EQ(list.SetValueOrCreateStatus(StatusType::team, 1), team);
    list.SetTeam(0);
    EXPECT_EQ(list.Team(), 0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(list.values.size(), 1u);
}

// With value 10, upStep 1 and level 2 the effective value is 12. Taking 3 stores 12 - 3 = 9, and
// the bonus then counts on top again, so Value() gives 11. A change larger than what is left stops
// at 0.
TEST(StatusList, ChangeStatusValueFoldsTheLevelBonusAndNeverGoesBelowZero) {
    StatusList list;
    // A missing modifier is not created by a change, unlike with SetValueOrCreateStatus.
    list.ChangeStatusValue(StatusType::curhp, -5);  // nothing to change
    EXPECT_TRUE(list.values.empty());

    const StatusPtr health = Mod(StatusType::curhp, Operation::sum, 10);
    health->upStep = 1;
    list.AddStatus(health);
    list.SetLevel(2);
    list.ChangeStatusValue(StatusType::curhp, -3);
    EXPECT_FLOAT_EQ(health->value, 9);
    EXPECT_FLOAT_EQ(health->Value(), 11);

    list.ChangeStatusValue(StatusType::curhp, -100);
    EXPECT_FLOAT_EQ(health->value, 0);
}

TEST_F(Actor, ModifiersAddedByACallbackDuringUpdateAreReachedInTheSameWalk) {
    // Health starts at 200 so that the 105 damage dealt in this one Update leaves 95 and the actor
    // stays alive.
    stats.SetValueOrCreateStatus(StatusType::curhp, 200);
    bool spawned = false;
    stats.OnDotStep.Add([&](const StatusPtr&) {
        // The spawned hits raise OnDotStep too. Without this guard each of them would add another
        // 100 and the walk would not end.
        if (spawned) return;
        spawned = true;
        // Far more than the vector's spare room, so the walk survives a reallocation.
        for (int i = 0; i < 100; ++i) stats.Hit(1, false);
    });
    stats.Hit(5, false);
    stats.Update(0.016f);
    EXPECT_FLOAT_EQ(Health(stats), 95);
    EXPECT_FALSE(stats.HasStatus([](const Status& s) { return s.isDot; }));
}

// Equipping puts the same objects into the wearer's list, after its own. The damage is then (6 +
// 4) * 1.5 = 15, and the owner identity set through the item can be read from the shared modifier.
TEST(StatusList, EquippedModifiersAreSharedNotCopied) {
    int itemIdentity = 0;
    StatusList item;
    item.AddStatus(Mod(StatusType::dmg, Operation::sum, 4));
    item.AddStatus(Mod(StatusType::dmg, Operation::mult, 0.5f));
    item.SetOwnerIdForList(&itemIdentity);

    StatusList wearer;
    wearer.AddStatus(Mod(StatusType::dmg, Operation::sum, 6));
    wearer.SetLevel(2);
    wearer.AddList(item);
    ASSERT_EQ(wearer.values.size(), 3u);
    EXPECT_EQ(wearer.values[1], item.values[0]);
    EXPECT_EQ(wearer.values[2], item.values[1]);
    EXPECT_EQ(item.values[0]->ObjectId(), &itemIdentity);
    EXPECT_EQ(item.values[0]->level, 2);  // the wearer's level is written into the shared modifier
    EXPECT_FLOAT_EQ(wearer.SumType(StatusType::dmg), 15);

    // A modifier the item got after it was equipped is not the wearer's to remove.
    item.AddStatus(Mod(StatusType::hp, Operation::sum, 1));
    int removed = 0;
    wearer.OnStatusRemoved.Add([&](const StatusPtr&) { ++removed; });
    int changes = 0;
    item.values[0]->OnChange.Add([&](Status&) { ++changes; });
    // Only the two modifiers the wearer really lists are taken off and announced. The item itself
    // keeps all three, since unequipping leaves its own list alone.
    wearer.RemoveList(item);
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(wearer.values.size(), 1u);
    EXPECT_EQ(item.values.size(), 3u);
    // Taking a modifier off a list drops its listeners, wherever else it is listed.
    item.values[0]->SetValue(5);
    EXPECT_EQ(changes, 0);
}

// Here the list being read is also the one being changed. A plain walk over the live container
// would keep meeting the entries it has just added, or skip some as they are erased. Adding must
// stop at 4 entries and removing must reach 0.
TEST(StatusList, AddingOrRemovingAListFromItselfEnds) {
    StatusList list;
    list.AddStatus(Mod(StatusType::hp, Operation::sum, 1));
    list.AddStatus(Mod(StatusType::def, Operation::sum, 2));
    list.AddList(list);
    EXPECT_EQ(list.values.size(), 4u);
    list.RemoveList(list);
    EXPECT_TRUE(list.values.empty());
}

TEST(StatusList, RemoveStatusNotifiesEvenWhenAbsentAndTakesTheRightElement) {
    StatusList list;
    const StatusPtr first = Mod(StatusType::hp, Operation::sum, 1);
    const StatusPtr second = Mod(StatusType::def, Operation::sum, 2);
    list.AddStatus(first);
    list.AddStatus(second);
    std::vector<StatusPtr> removed;
    list.OnStatusRemoved.Add([&](const StatusPtr& s) { removed.push_back(s); });

    // The stranger was never listed, yet removing it still clears its listeners and raises
    // OnStatusRemoved. Code that listens must not take the notice as proof that the modifier was
    // in the list.
    const StatusPtr stranger = Mod(StatusType::dmg, Operation::sum, 3);
    stranger->OnChange.Add([](Status&) {});
    list.RemoveStatus(stranger);
    EXPECT_EQ(list.values.size(), 2u);
    EXPECT_TRUE(stranger->OnChange.Empty());

    // Erasing the first entry moves the second into its slot, so the argument would then refer to
    // the wrong modifier. The notice must still carry the one that was removed.
    list.RemoveStatus(list.values[0]);  // a reference into the list itself
    ASSERT_EQ(list.values.size(), 1u);
    EXPECT_EQ(list.values[0], second);
    EXPECT_EQ(removed, (std::vector<StatusPtr>{stranger, first}));
}

// Two hits of the same size compare as equal but are separate objects. Matching by Equals would
// take off the first one found, which here is a and not b.
TEST(StatusList, RemovalIsByIdentityNotByEquality) {
    StatusList list;
    const StatusPtr a = Mod(StatusType::curhp, Operation::sum, -5);
    const StatusPtr b = Mod(StatusType::curhp, Operation::sum, -5);
    ASSERT_TRUE(a->Equals(*b));
    list.AddStatus(a);
    list.AddStatus(b);
    list.RemoveStatus(b);
    ASSERT_EQ(list.values.size(), 1u);
    EXPECT_EQ(list.values[0], a);
}

// The copy holds new Status objects, so writing to one leaves the source alone. The level is not
// carried over: both the copy and its modifiers start at 0 although the source is at 4.
TEST(StatusList, CopyMakesIndependentModifiersAtLevelZero) {
    StatusList list;
    list.AddStatus(Mod(StatusType::dmg, Operation::sum, 5));
    list.SetLevel(4);
    const std::unique_ptr<StatusList> copy = list.Copy();
    ASSERT_EQ(copy->values.size(), 1u);
    EXPECT_NE(copy->values[0], list.values[0]);
    EXPECT_EQ(copy->Level(), 0);
    EXPECT_EQ(copy->values[0]->level, 0);
    copy->values[0]->value = 50;
    EXPECT_FLOAT_EQ(list.values[0]->value, 5);
}

// Replacing the content raises OnStatusAdded for each of the two newcomers but says nothing about
// the one that is dropped. The final comparison is of pointers, so the modifiers are shared with
// the other list and not copied.
TEST(StatusList, SetListReplacesWithoutRemovalCallbacks) {
    StatusList list;
    list.AddStatus(Mod(StatusType::hp, Operation::sum, 1));
    StatusList other;
    other.AddStatus(Mod(StatusType::def, Operation::sum, 2));
    other.AddStatus(Mod(StatusType::dmg, Operation::sum, 3));
    int removed = 0, added = 0;
    list.OnStatusRemoved.Add([&](const StatusPtr&) { ++removed; });
    list.OnStatusAdded.Add([&](const StatusPtr&) { ++added; });
    list.SetList(other);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(list.values, other.values);
}

// GetStatus returns the first match in list order, or null when there is none, while
// RemoveStatusLambda takes off all matches and raises OnStatusRemoved for each. Speed 3 has no
// such id and stays.
TEST(StatusList, FindAndRemoveByTest) {
    StatusList list;
    const StatusPtr slow = Buff(StatusType::spd, -1, 1000, 1);
    slow->SetDataId(StatusDataId::dot_slow);
    list.AddStatus(Mod(StatusType::spd, Operation::sum, 3));
    list.AddStatus(slow);
    const StatusPtr otherSlow = Mod(StatusType::spd, Operation::mult, -0.3f);
    otherSlow->SetDataId(StatusDataId::dot_slow);
    list.AddStatus(otherSlow);
    auto isSlow = [](const Status& s) { return s.DataId() == StatusDataId::dot_slow; };

    EXPECT_EQ(list.GetStatus(isSlow), slow);
    EXPECT_TRUE(list.HasStatus(isSlow));
    EXPECT_EQ(list.GetStatus([](const Status& s) { return s.type == StatusType::hp; }), nullptr);

    int removed = 0;
    list.OnStatusRemoved.Add([&](const StatusPtr&) { ++removed; });
    list.RemoveStatusLambda(isSlow);
    EXPECT_EQ(removed, 2);
    EXPECT_FALSE(list.HasStatus(isSlow));
    EXPECT_EQ(list.values.size(), 1u);
}

// Gives the listener test an object with a method, because the same object and method pair is what
// has to be passed again to unsubscribe.
struct HealthWatcher {
    void Changed(Status& s) { seen.push_back(s.value); }
    std::vector<float> seen;
};

// The listener is attached to the curhp modifiers present at the time of the call. The hp modifier
// is passed over, and the curhp one added later is not picked up, so only the write of 2 is seen.
TEST(StatusList, ListenersGoOnlyOnModifiersListedNow) {
    StatusList list;
    const StatusPtr a = Mod(StatusType::curhp, Operation::sum, 1);
    const StatusPtr other = Mod(StatusType::hp, Operation::sum, 1);
    list.AddStatus(a);
    list.AddStatus(other);
    HealthWatcher watcher;
    list.AddListenerToStatus(StatusType::curhp, &watcher, &HealthWatcher::Changed);
    const StatusPtr later = Mod(StatusType::curhp, Operation::sum, 1);
    list.AddStatus(later);

    a->SetValue(2);
    other->SetValue(3);
    later->SetValue(4);
    EXPECT_EQ(watcher.seen, (std::vector<float>{2}));

    list.RemoveListenerFromStatus(StatusType::curhp, &watcher, &HealthWatcher::Changed);
    a->SetValue(5);
    EXPECT_EQ(watcher.seen, (std::vector<float>{2}));
}

// Modifiers of one type fold into a single line that shows their sum: damage is 10 * 1.5 = 15,
// printed where dmg first appears even though its mult comes after hp.
TEST(StatusList, SumLabelsFollowFirstAppearance) {
    StatusList list;
    list.AddStatus(Mod(StatusType::dmg, Operation::sum, 10));
    list.AddStatus(Mod(StatusType::hp, Operation::sum, 50));
    list.AddStatus(Mod(StatusType::dmg, Operation::mult, 0.5f));
    list.AddStatus(Mod(StatusType::recharge, Operation::sum, 0.25f));
    EXPECT_EQ(list.GetSumLabelString(), "Damage: 15\nMax health: 50\nrecharge: 0.25\n");
}

TEST(StatusList, LabelStringsSortByTypeAndSkinsHideTheirFixedStats) {
    StatusList list;
    list.AddStatus(Mod(StatusType::curhp, Operation::sum, 20));
    list.AddStatus(Mod(StatusType::viewdst, Operation::sum, 6));
    list.AddStatus(Mod(StatusType::dmg, Operation::sum, 10));
    list.AddStatus(Mod(StatusType::personsize, Operation::sum, 1));
    list.AddStatus(Mod(StatusType::team, Operation::sum, 0));
    list.AddStatus(Mod(StatusType::itemsize, Operation::sum, 1));
    list.AddStatus(Mod(StatusType::crit, Operation::mult, 0.15f));
    list.AddStatus(Mod(StatusType::hp, Operation::sum, 50));

    EXPECT_EQ(list.GetAllLabelString(),
              "Team: 0\nMax health: 50\nDamage: 10\nView range: 6\nCritical: 15%\nItem size: 1\nHealth: 20\n"
              "Person size: 1\n");
    // Sorted in place.
    for (std::size_t i = 1; i < list.values.size(); ++i)
        EXPECT_LE(StatusList::Score(*list.values[i - 1]), StatusList::Score(*list.values[i]));

    list.values.push_back(list.values.front());
    list.values.erase(list.values.begin());  // unsort again
    EXPECT_EQ(list.GetAllSkinString(), "Max health: 50\nDamage: 10\nCritical: 15%\nHealth: 20\n");
}

// Sums are cached per type; every way a sum can change must reach the cache, also writes
// straight into a modifier's fields and edits of the list's container, and also through a
// modifier shared with another list.
TEST(StatusList, CachedSumsFollowEveryEdit) {
    struct Case {
        const char* name;
        std::function<void(StatusList& wearer, StatusList& item)> edit;
        float damage;  // the wearer's dmg sum afterwards
    };
    // The wearer: dmg sum 4 (own) + 6 (the item's, shared) with mult 0.5: 15.
    const std::vector<Case> cases = {
        {"nothing", [](StatusList&, StatusList&) {}, 15},
        {"value written on the item", [](StatusList&, StatusList& item) { item.values[0]->value = 2; }, 9},
        {"SetValue", [](StatusList& w, StatusList&) { w.values[0]->SetValue(0); }, 9},
        {"added", [](StatusList& w, StatusList&) { w.AddStatus(Mod(StatusType::dmg, Operation::sum, 2)); }, 18},
        {"removed", [](StatusList& w, StatusList& item) { w.RemoveStatus(item.values[0]); }, 6},
        {"pushed into the container", [](StatusList& w, StatusList&) { w.values.push_back(Mod(StatusType::dmg, Operation::mult, 0.5f)); }, 20},
        {"erased from the container", [](StatusList& w, StatusList&) { w.values.erase(w.values.begin()); }, 9},
        {"cleared", [](StatusList& w, StatusList&) { w.SetList(StatusList()); }, 0},
        {"turned into a dot", [](StatusList& w, StatusList&) { w.values[0]->isDot = true; }, 9},
        {"retyped away", [](StatusList& w, StatusList&) { w.values[0]->type = StatusType::def; }, 9},
        {"retyped into", [](StatusList& w, StatusList&) { w.values[2]->type = StatusType::dmg; }, 16.5f},
        {"operation", [](StatusList& w, StatusList&) { w.values[1]->operation = Operation::sum; }, 10.5f},
        {"level", [](StatusList& w, StatusList&) { w.SetLevel(2); }, 18},
        {"upStep", [](StatusList&, StatusList& item) { item.values[0]->upStep = 1; item.values[0]->level = 3; }, 19.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatusList item;
        item.AddStatus(Mod(StatusType::dmg, Operation::sum, 6));
        StatusList wearer;
        wearer.AddStatus(Mod(StatusType::dmg, Operation::sum, 4));
        wearer.AddStatus(Mod(StatusType::dmg, Operation::mult, 0.5f));
        wearer.AddStatus(Mod(StatusType::def, Operation::sum, 1));
        // Has no effect at level 0, but gives the level case something to act on: at level 2 the 4
        // becomes 6, and (6 + 6) * 1.5 = 18.
        wearer.values[0]->upStep = 1;
        wearer.AddList(item);
        // This read also fills the cache before the edit. Without it the sum below would be worked
        // out for the first time, and a stale cache could not show up.
        ASSERT_FLOAT_EQ(wearer.SumType(StatusType::dmg), 15);
        c.edit(wearer, item);
        EXPECT_FLOAT_EQ(wearer.SumType(StatusType::dmg), c.damage);
        // The cached sum has to agree exactly with SumOfModifiers, for def as well, since the
        // retyping cases move a modifier between the two types.
        for (StatusType type : {StatusType::dmg, StatusType::def})
            EXPECT_EQ(wearer.SumType(type), wearer.SumOfModifiers(type));
    }
}

// The checks ask for at least one call and not an exact number, so listeners to OnTeamChange
// should cope with being called more than once for one change.
TEST(StatusList, TeamChangesAreAnnounced) {
    StatusList list;
    int calls = 0;
    list.OnTeamChange.Add([&] { ++calls; });
    list.AddStatus(Mod(StatusType::dmg, Operation::sum, 1));
    list.Hit(1, false);
    EXPECT_EQ(calls, 0) << "other stats are not the team";
    list.SetTeam(2);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(list.Team(), 2);
    calls = 0;
    // The team modifier was created last, so back() is that one. The write skips SetTeam, and the
    // list must still hear of it.
    list.values.back()->value = 1;
    EXPECT_GT(calls, 0) << "a direct write on the team modifier";
    EXPECT_EQ(list.Team(), 1);
}

// A null modifier is refused with an exception at the moment of adding, so it does not enter the
// list to be met later by a walk.
TEST(StatusList, AMissingModifierIsAProgrammingError) {
    StatusList list;
    EXPECT_THROW(list.AddStatus(nullptr), std::invalid_argument);
}

}  // namespace

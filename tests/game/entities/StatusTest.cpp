/*
 * Checks how a Status computes its effective value, reports changes, copies, compares, ticks over
 * time and turns into text and back. The tests write public fields directly where a setter would
 * do extra work, then read the fields to see which of them an operation touched. Timing is driven
 * by passing step lengths to Update, so no clock takes part. The parsing tests come last and run
 * from two tables: texts that must be read, and texts that must be refused with one logged error
 * and no change.
 */
#include "game/entities/Status.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

using VexCore::Operation;
using VexCore::Status;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {

// The bonus is upStep times level on top of value: 5 + 2 * 3 = 11. At level 0 it vanishes and only
// the base 5 remains.
TEST(Status, ValueAddsTheLevelBonus) {
    Status s(StatusType::dmg, Operation::sum, 5);
    s.upStep = 2;
    s.level = 3;
    EXPECT_FLOAT_EQ(s.Value(), 11);
    s.level = 0;
    EXPECT_FLOAT_EQ(s.Value(), 5);
}

// deltaValue is new minus old, 7 - 10 = -3. The listener receives the Status after the new value
// is stored, so it sees 7.
TEST(Status, SetValueRecordsTheChangeAndNotifiesButAFieldWriteDoesNot) {
    Status s(StatusType::curhp, Operation::sum, 10);
    std::vector<float> seen;
    s.OnChange.Add([&](Status& changed) { seen.push_back(changed.value); });

    s.SetValue(7);
    EXPECT_FLOAT_EQ(s.value, 7);
    EXPECT_FLOAT_EQ(s.previousValue, 10);
    EXPECT_FLOAT_EQ(s.deltaValue, -3);
    EXPECT_EQ(seen, (std::vector<float>{7}));

    // previousValue stays 10 rather than becoming 7: a direct write leaves the record of the last
    // SetValue as it was.
    s.value = 100;
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(s.previousValue, 10);
}

TEST(Status, CopyKeepsTheDefinitionAndDropsListStateAndListeners) {
    // Only the address of this int matters; it stands as the source that the id points to.
    int owner = 0;
    Status s(StatusType::spd, Operation::mult, -0.3f);
    s.SetObjectId(&owner);
    s.SetDataId(StatusDataId::dot_slow);
    s.stack = 4;
    s.isDot = true;
    s.SetTimeout(5);
    // SetTimeout filled both timeout and timeoutMax with 5. Moving timeout to 2 makes the two
    // differ, so the copy has to carry them over separately.
    s.timeout = 2;
    s.upStep = 3;
    s.level = 7;
    s.SetValue(-0.5f);  // gives previousValue and deltaValue
    int calls = 0;
    s.OnChange.Add([&](Status&) { ++calls; });

    const std::shared_ptr<Status> c = s.copy();
    ASSERT_NE(c.get(), &s);
    EXPECT_EQ(c->ObjectId(), &owner);
    EXPECT_EQ(c->DataId(), StatusDataId::dot_slow);
    EXPECT_EQ(c->type, StatusType::spd);
    EXPECT_EQ(c->operation, Operation::mult);
    EXPECT_FLOAT_EQ(c->value, -0.5f);
    EXPECT_EQ(c->stack, 4);
    EXPECT_TRUE(c->isDot);
    EXPECT_FLOAT_EQ(c->timeout, 2);
    EXPECT_FLOAT_EQ(c->timeoutMax, 5);
    EXPECT_EQ(c->upStep, 3);
    // The source has level 7, but the copy starts at 0 and so has no level bonus, while upStep is
    // kept.
    EXPECT_EQ(c->level, 0);
    EXPECT_FLOAT_EQ(c->previousValue, 0);
    EXPECT_FLOAT_EQ(c->deltaValue, 0);
    EXPECT_TRUE(c->OnChange.Empty());
    // Holds although level and the recorded change differ, because Equals looks at neither.
    EXPECT_TRUE(c->Equals(s));
}

TEST(Status, EqualsComparesSourceKindAmountAndStepButNotTiming) {
    int ownerA = 0, ownerB = 0;
    // Builds a fresh Status for every case, so a change made for one row cannot leak into the
    // next.
    auto make = [&] {
        auto s = std::make_shared<Status>(StatusType::hp, Operation::sum, 10.f);
        s->SetObjectId(&ownerA);
        return s;
    };
    const auto base = make();

    // Every row changes exactly one thing against base, so a failure names the field that Equals
    // overlooked.
    const std::vector<std::pair<const char*, std::function<void(Status&)>>> differences{
        {"source", [&](Status& s) { s.SetObjectId(&ownerB); }},
        {"no source", [](Status& s) { s.SetObjectId(nullptr); }},
        {"data id", [](Status& s) { s.SetDataId(StatusDataId::dot_hp); }},
        {"type", [](Status& s) { s.type = StatusType::def; }},
        {"operation", [](Status& s) { s.operation = Operation::mult; }},
        {"dot", [](Status& s) { s.isDot = true; }},
        {"value", [](Status& s) { s.value = 10.5f; }},
        {"up step", [](Status& s) { s.upStep = 1; }},
    };
    for (const auto& [name, change] : differences) {
        auto other = make();
        change(*other);
        EXPECT_FALSE(base->Equals(*other)) << name;
    }

    auto sameButTimed = make();
    sameButTimed->stack = 3;
    sameButTimed->SetTimeout(2);
    sameButTimed->level = 4;
    EXPECT_TRUE(base->Equals(*sameButTimed));
}

TEST(Status, TimedModifierTicksOncePerPeriodWithoutCarryingOvershoot) {
    Status buff(StatusType::spd, Operation::sum, 1);
    buff.SetTimeout(1);
    buff.stack = 5;
    // Leaves 1 - 0.6 = 0.4, so there is no tick yet; the second step goes to -0.2 and ticks.
    EXPECT_FALSE(buff.Update(0.6f));
    EXPECT_TRUE(buff.Update(0.6f));
    EXPECT_FLOAT_EQ(buff.timeout, 1);  // restarted at the full period, the 0.2 overshoot dropped
    EXPECT_EQ(buff.stack, 4);
    EXPECT_TRUE(buff.Update(100));     // one tick however long the step
    EXPECT_EQ(buff.stack, 3);
    // The period alone is enough here, since isDot was not set.
    EXPECT_TRUE(buff.IsDotOrBuff());
    EXPECT_TRUE(buff.hasTimeout());
}

// Without a period there is nothing to wait for, so even a step of 0 ticks. Two ticks on a stack
// of 2 leave the status removable.
TEST(Status, DotWithoutPeriodTicksEveryUpdateAndAPermanentModifierNever) {
    Status hit(StatusType::curhp, Operation::sum, -5);
    hit.isDot = true;
    hit.stack = 2;
    EXPECT_TRUE(hit.Update(0));
    EXPECT_TRUE(hit.Update(0.01f));
    EXPECT_TRUE(hit.CanRemoveStatus());
    EXPECT_TRUE(hit.IsDotOrBuff());
    EXPECT_FALSE(hit.hasTimeout());

    Status plain(StatusType::hp, Operation::sum, 50);
    // Neither isDot nor a period is set, so Update returns false and the stack keeps its starting
    // 1.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(plain.Update(10));
    EXPECT_EQ(plain.stack, 1);
    EXPECT_FALSE(plain.IsDotOrBuff());
}

TEST(Status, TimedModifierWhoseTimeoutStartsAtZeroTicksOnTheNextUpdate) {
    Status dot(StatusType::curhp, Operation::sum, -1);
    dot.isDot = true;
    dot.stack = 3;
    // Writing the field instead of calling SetTimeout leaves timeout at 0. The first Update
    // therefore ticks at once and loads the full 2; the next step of 0.1 leaves 1.9 and does not
    // tick.
    dot.timeoutMax = 2;
    EXPECT_TRUE(dot.Update(0.1f));
    EXPECT_FLOAT_EQ(dot.timeout, 2);
    EXPECT_FALSE(dot.Update(0.1f));
    dot.timeout = 5;
    dot.ResetTimeout();
    EXPECT_FLOAT_EQ(dot.timeout, 2);
}

TEST(Status, TextForms) {
    Status crit(StatusType::crit, Operation::mult, 0.15f);
    crit.upStep = 1;
    crit.level = 2;
    EXPECT_EQ(crit.ToString(), "15%");
    EXPECT_EQ(crit.getLabelString(), "crit: 215%");

    Status damage(StatusType::dmg, Operation::sum, 8.5f);
    damage.upStep = 2;
    damage.level = 3;
    EXPECT_EQ(damage.ToString(), "8.5");
    EXPECT_EQ(damage.getLabelString(), "dmg: 14.5");
}

struct ParseCase {
    const char* text;
    float value;
    Operation operation;
};

class StatusFromString : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StatusFromString, ReadsSumsAndPercentages) {
    // Starts from an operation and a value that no row expects, so a parse that leaves either
    // field alone fails.
    Status s(StatusType::dmg, Operation::none, -1);
    ASSERT_TRUE(s.FromString(GetParam().text)) << GetParam().text;
    EXPECT_FLOAT_EQ(s.value, GetParam().value);
    EXPECT_EQ(s.operation, GetParam().operation);
}

INSTANTIATE_TEST_SUITE_P(Good, StatusFromString,
                         ::testing::Values(ParseCase{"15%", 0.15f, Operation::mult}, ParseCase{"7", 7, Operation::sum},
                                           ParseCase{" 2.5 ", 2.5f, Operation::sum},
                                           ParseCase{"-30%", -0.3f, Operation::mult},
                                           ParseCase{"15 %", 0.15f, Operation::mult},
                                           ParseCase{"+4", 4, Operation::sum}, ParseCase{".5", 0.5f, Operation::sum},
                                           ParseCase{"1e3", 1000, Operation::sum}));

class StatusFromBadString : public ::testing::TestWithParam<const char*> {};

TEST_P(StatusFromBadString, LogsTheErrorAndChangesNothing) {
    // Has to exist before FromString runs, or the error would not land in its entries.
    LogCapture log;
    Status s(StatusType::dmg, Operation::sum, 3);
    EXPECT_FALSE(s.FromString(GetParam()));
    std::vector<std::string> errors;
    for (const LogCapture::Entry& e : log.entries)
        if (e.type == LogType::Error) errors.push_back(e.text);
    EXPECT_FLOAT_EQ(s.value, 3);
    EXPECT_EQ(s.operation, Operation::sum);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam()), std::string::npos) << errors[0];
}

// "12abc" and "1 2" begin with a good number, so the whole text must be used up. "inf" and "nan"
// are forms the standard number parsers accept, and "1e99" is beyond the range of a float.
INSTANTIATE_TEST_SUITE_P(Bad, StatusFromBadString,
                         ::testing::Values("abc", "", "%", "  ", "12abc", "1 2", "--3", "inf", "nan", "5%%x", "1e99"));

}  // namespace

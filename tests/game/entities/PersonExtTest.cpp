/*
 * Checks how PersonExt::AddOrUpdateDot brings a timed effect into a person's status list. An
 * effect whose data id is already present refreshes the one in place, and an unknown one goes in
 * as a separate object. Slow builds the spd effects for both tests.
 */
#include "game/entities/PersonExt.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/game/entities/PersonFixture.h"

using VexCore::Person;
using VexCore::Status;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {

std::shared_ptr<Status> Slow(float value, float seconds, int stack) {
    auto slow = std::make_shared<Status>(StatusType::spd, VexCore::Operation::sum, value);
    slow->SetDataId(StatusDataId::dot_slow);
    slow->SetTimeout(seconds);
    slow->stack = stack;
    return slow;
}

class PersonExtTest : public PersonFixture {};

TEST_F(PersonExtTest, AnEffectOfAKindAlreadyThereIsRefreshedNotStacked) {
    Person* person = Spawn(MakeData("WaderData", {{StatusType::hp, 10}, {StatusType::spd, 3}}));
    const auto water = Slow(-1, 1000, 1);
    person->statusList.AddStatus(water);

    PersonExt::AddOrUpdateDot(*person, *Slow(-0.3f, 5, 2));
    // The sum is 3 - 1 = 2. Stacked amounts would give 1.7, a replaced amount 2.7.
    EXPECT_FLOAT_EQ(person->statusList.Spd(), 2);  // still the water's amount
    EXPECT_EQ(water->stack, 2);
    // The time left drops from 1000 to 5, while timeoutMax keeps the first effect's length.
    EXPECT_FLOAT_EQ(water->timeout, 5);
    EXPECT_FLOAT_EQ(water->timeoutMax, 1000);
}

TEST_F(PersonExtTest, ANewKindIsAddedAsACopy) {
    Person* person = Spawn(MakeData("DryData", {{StatusType::hp, 10}, {StatusType::spd, 3}}));
    const auto puddle = Slow(-1, 5, 1);
    PersonExt::AddOrUpdateDot(*person, *puddle);
    const auto added = person->statusList.GetStatus([](const Status& s) { return s.DataId() == StatusDataId::dot_slow; });
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added, puddle);
    EXPECT_FLOAT_EQ(person->statusList.Spd(), 2);
    EXPECT_FLOAT_EQ(added->timeout, 5);
}

}  // namespace

/*
 * Checks how Words turns a status into text. The full line joins the label of the status type with
 * its formatted amount, so the number format and the label table are tested on their own first,
 * and the joined string last.
 */
#include "game/frame/Words.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/entities/Status.h"

using VexCore::Operation;
using VexCore::Status;
using VexCore::StatusType;

namespace {

struct NumberCase {
    float number;
    const char* text;
};

class WordsFormatNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(WordsFormatNumber, GeneralFormatWithSevenDigits) {
    EXPECT_EQ(Words::FormatNumber(GetParam().number), GetParam().text) << GetParam().number;
}

// Seven significant digits are kept: 9999999 prints in full, while 12345678 is rounded to
// 1.234568E+07. The exponent form starts at 1E+07 and again below 0.0001, with a sign and two
// digits. No float is exactly 0.3, and the limit of seven digits hides the difference. Negative
// zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordsFormatNumber,
    ::testing::Values(NumberCase{15, "15"}, NumberCase{8.5f, "8.5"}, NumberCase{0.15f, "0.15"},
                      NumberCase{-2.5f, "-2.5"}, NumberCase{0, "0"}, NumberCase{-0.f, "0"}, NumberCase{100, "100"},
                      NumberCase{1.f / 3, "0.3333333"}, NumberCase{1234567, "1234567"},
                      NumberCase{9999999, "9999999"}, NumberCase{1e7f, "1E+07"}, NumberCase{12345678, "1.234568E+07"},
                      NumberCase{0.0001f, "0.0001"}, NumberCase{0.00001f, "1E-05"},
                      NumberCase{0.000015f, "1.5E-05"}, NumberCase{0.1f + 0.2f, "0.3"},
                      NumberCase{std::numeric_limits<float>::infinity(), "Infinity"}));

struct LabelCase {
    StatusType type;
    const char* label;
};

class WordsTranslateType : public ::testing::TestWithParam<LabelCase> {};

TEST_P(WordsTranslateType, LabelOrEnumeratorName) {
    EXPECT_EQ(Words::GetTranslateType(GetParam().type), GetParam().label);
}

// hp and curhp are easy to mix up: the first is the maximum, the second the current health. A type
// without a label gives its enumerator name, and a value without an enumerator gives its number,
// like 42.
INSTANTIATE_TEST_SUITE_P(
    Table, WordsTranslateType,
    ::testing::Values(LabelCase{StatusType::team, "Team"}, LabelCase{StatusType::hp, "Max health"},
                      LabelCase{StatusType::def, "Defense"}, LabelCase{StatusType::dmg, "Damage"},
                      LabelCase{StatusType::spd, "Move speed"}, LabelCase{StatusType::atk_spd, "Attack speed"},
                      LabelCase{StatusType::atk_dst, "Attack range"}, LabelCase{StatusType::viewdst, "View range"},
                      LabelCase{StatusType::knock, "Knock"}, LabelCase{StatusType::crit, "Critical"},
                      LabelCase{StatusType::itemsize, "Item size"}, LabelCase{StatusType::curhp, "Health"},
                      LabelCase{StatusType::dig, "Dig"}, LabelCase{StatusType::maxSumn, "Max summons"},
                      LabelCase{StatusType::curSumn, "Summons"}, LabelCase{StatusType::personsize, "Person size"},
                      // not in the table
                      LabelCase{StatusType::recharge, "recharge"}, LabelCase{StatusType::none, "none"},
                      LabelCase{static_cast<StatusType>(42), "42"}));

TEST(Words, LabelStringAddsTheLevelBonusAndShowsMultAsPercent) {
    Status damage(StatusType::dmg, Operation::sum, 5);
    // The bonus is the step times the level: 5 + 2 * 3 = 11.
    damage.upStep = 2;
    damage.level = 3;
    EXPECT_EQ(Words::GetLabelString(damage), "Damage: 11");

    // No step is set, so only the scaling shows: 0.15 * 100 = 15.
    Status crit(StatusType::crit, Operation::mult, 0.15f);
    EXPECT_EQ(Words::GetLabelString(crit), "Critical: 15%");

    Status recharge(StatusType::recharge, Operation::sum, 1.5f);
    EXPECT_EQ(Words::GetLabelString(recharge), "recharge: 1.5");

    // The bonus is added before a mult amount is scaled to a percentage.
    Status speed(StatusType::spd, Operation::mult, 0.1f);
    // 0.1 + 1 * 1 = 1.1, which shows as 110%. Scaling first and adding afterwards would give 10 +
    // 1 = 11%.
    speed.upStep = 1;
    speed.level = 1;
    EXPECT_EQ(Words::GetLabelString(speed), "Move speed: 110%");

    // Only mult is scaled. With none the amount is printed as it stands, so 0.5 does not become
    // 50%.
    Status none(StatusType::def, Operation::none, 0.5f);
    EXPECT_EQ(Words::GetLabelString(none), "Defense: 0.5");
}

}  // namespace

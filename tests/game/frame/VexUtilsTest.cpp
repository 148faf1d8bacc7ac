/*
 * Checks a set of independent static helpers: rounding, time text, team colours, saved progress,
 * angles, random choice and colour alpha. Rounding and time text run as tables of cases, the
 * others as plain tests. Repeated random draws are judged by their range and spread, not by exact
 * values.
 */
#include "game/frame/VexUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"

namespace {

// `digits` is the number of decimals to keep, so 0 rounds to a whole number.
struct RoundCase {
    float value;
    int digits;
    float expected;
};

class VexUtilsRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(VexUtilsRound, TiesGoToTheEvenNeighbour) {
    EXPECT_FLOAT_EQ(VexUtils::Round(GetParam().value, GetParam().digits), GetParam().expected)
        << GetParam().value << " to " << GetParam().digits << " digits";
}

// 2.5 lies halfway and goes to 2, where rounding half up would give 3; 3.5 goes to 4 either way.
// 0.125 is exact in binary and so a true tie at two digits, which gives 0.12. Values off the tie,
// such as 2.6 or -1.24, go to the nearest neighbour.
INSTANTIATE_TEST_SUITE_P(Cases, VexUtilsRound,
                         ::testing::Values(RoundCase{2.5f, 0, 2}, RoundCase{3.5f, 0, 4}, RoundCase{-2.5f, 0, -2},
                                           RoundCase{-3.5f, 0, -4}, RoundCase{0.5f, 0, 0}, RoundCase{1.26f, 1, 1.3f},
                                           RoundCase{2.4f, 0, 2}, RoundCase{2.6f, 0, 3}, RoundCase{-2.6f, 0, -3},
                                           RoundCase{-1.24f, 1, -1.2f}, RoundCase{0.125f, 2, 0.12f},
                                           RoundCase{7, 0, 7}));

struct TimeCase {
    int seconds;
    const char* text;
};

class VexUtilsTimeString : public ::testing::TestWithParam<TimeCase> {};

TEST_P(VexUtilsTimeString, HoursAndMinutes) {
    EXPECT_EQ(VexUtils::SecondsToTimeString(GetParam().seconds), GetParam().text);
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. The rest is cut off, not rounded, so 59
// seconds still show as 00m.
INSTANTIATE_TEST_SUITE_P(Cases, VexUtilsTimeString,
                         ::testing::Values(TimeCase{3725, "01h 02m"}, TimeCase{0, "00h 00m"}, TimeCase{59, "00h 00m"},
                                           TimeCase{36000, "10h 00m"}, TimeCase{86399, "23h 59m"},
                                           // whole days drop out of the hours
                                           TimeCase{86400 + 3600 + 120, "01h 02m"}));

TEST(VexUtils, TeamColours) {
    EXPECT_EQ(VexUtils::TeamColor(0), (Color{0, 1, 0, 1}));
    EXPECT_EQ(VexUtils::TeamColor(1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(VexUtils::TeamColor(2), (Color{0, 0, 1, 1}));
    // The nearest values outside the valid range 0 to 2. ADD_FAILURE lets the loop go on to the
    // second value, where FAIL would leave the test.
    for (int team : {-1, 3}) {
        try {
            VexUtils::TeamColor(team);
            ADD_FAILURE() << "team " << team << " has no colour";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "key not found");
        }
    }
}

TEST(VexUtils, SaveCompletedZoneKeepsTheHighestZone) {
    PreferencesStore store;
    Prefs::Use(&store);
    VexUtils::SaveCompletedZone(1);
    EXPECT_EQ(store.GetInt("zone_completed"), 1);
    VexUtils::SaveCompletedZone(3);
    // 2 is below the saved 3, so this call must leave the store as it is.
    VexUtils::SaveCompletedZone(2);
    EXPECT_EQ(store.GetInt("zone_completed"), 3);
    VexUtils::SaveCompletedZone(5);
    EXPECT_EQ(store.GetInt("zone_completed"), 5);
    // The store is a local, so the global pointer to it has to be dropped before the test returns.
    Prefs::Use(nullptr);
}

TEST(VexUtils, Angles) {
    // Angles are measured from the positive x axis, counter-clockwise and with a sign, so (0, -1)
    // gives -90 and not 270.
    EXPECT_FLOAT_EQ(VexUtils::GetAngle2D({-1, 0}), 180);
    EXPECT_FLOAT_EQ(VexUtils::GetAngle2D({0, -1}), -90);
    EXPECT_FLOAT_EQ(VexUtils::GetAngle2D({1, 1}), 45);
    EXPECT_FLOAT_EQ(VexUtils::GetAngleRad2D({0, 1}), Mathf::PI / 2);
}

TEST(VexUtils, RandomItemWorksOnAnySequenceAndRefusesAnEmptyOne) {
    // A list has no indexing, so the helper has to reach its item by stepping through the
    // sequence.
    const std::list<int> list{1, 2, 3};
    std::set<int> seen;
    // With even odds, 300 draws miss one of three items with a chance of about 3 * (2/3)^300, so
    // the test is stable without a fixed seed.
    for (int i = 0; i < 300; ++i) seen.insert(VexUtils::RandomItem(list));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    std::array<int, 1> single{42};
    EXPECT_EQ(VexUtils::RandomItem(single), 42);

    std::vector<int> empty;
    EXPECT_THROW(VexUtils::RandomItem(empty), std::out_of_range);
}

TEST(VexUtils, RandomPointStaysInTheArea) {
    Scene scene;
    scene.MakeActive();
    GameObject* centre = GameObject::Create("centre");
    centre->transform().SetPosition({10, -4, 0});
    // A fixed seed makes the spread checks at the end repeatable.
    Random::InitState(5);
    float minX = 1e9f, maxX = -1e9f;
    for (int i = 0; i < 500; ++i) {
        // The 2 is the reach to each side, not the full width: around (10, -4) x runs from 8 to 12
        // and y from -6 to -2.
        const Vector2 p = VexUtils::RandomPointInArea(centre->transform(), 2);
        EXPECT_GE(p.x, 8);
        EXPECT_LE(p.x, 12);
        EXPECT_GE(p.y, -6);
        EXPECT_LE(p.y, -2);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_LT(minX, 8.5f);  // spread over the whole area, not a corner of it
    EXPECT_GT(maxX, 11.5f);
}

TEST(VexUtils, RandomBoolGivesBoth) {
    Random::InitState(9);
    int trues = 0;
    // Even odds give about 100 of 200, so the limits of 50 and 150 catch only a strong bias.
    for (int i = 0; i < 200; ++i) trues += VexUtils::RandomBool() ? 1 : 0;
    EXPECT_GT(trues, 50);
    EXPECT_LT(trues, 150);
}

TEST(VexUtils, AlphaColorReplacesOnlyAlpha) {
    EXPECT_EQ(VexUtils::Colors::AlphaColor({0.2f, 0.4f, 0.6f, 1}, 0.5f), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

}  // namespace

/*
 * Feeds frame lengths to the static clock in Time and checks the scaled and unscaled values it
 * derives. BeginFrame limits the length, applies the scale and adds to the totals; a fixed step
 * changes for its duration what DeltaTime returns. As the state is shared by the whole program,
 * the fixture resets it on both sides of each test.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(TimeTest, AFrameAddsScaledAndUnscaledTime) {
    EXPECT_FLOAT_EQ(Time::BeginFrame(0.1f), 0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    Time::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::BeginFrame(0.1f), 0.05f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    // The scale applies from the next frame on and not backwards: 0.1 + 0.05 = 0.15.
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.15f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.2f);
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST_F(TimeTest, TimeScaleZeroFreezesScaledTimeOnly) {
    Time::BeginFrame(0.25f);
    Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) Time::BeginFrame(0.1f);
    EXPECT_EQ(Time::DeltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.25f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    // One frame of 0.25 and ten of 0.1 make 1.25, as unscaled time goes on during the freeze.
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.25f);
    EXPECT_EQ(Time::FrameCount(), 11);
}

TEST_F(TimeTest, ALongFrameCountsAsTheMaximum) {
    Time::SetTimeScale(2);
    Time::BeginFrame(5);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime());
    // The limit comes before the scale, so a scaled frame may be longer than the maximum.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 2 * Time::MaximumDeltaTime());
    Time::SetMaximumDeltaTime(0.1f);
    Time::BeginFrame(0.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    Time::BeginFrame(-1);  // a clock that went backwards adds nothing
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0);
}

TEST_F(TimeTest, FixedStepsReadTheFixedDeltaTime) {
    Time::BeginFrame(0.05f);
    Time::BeginFixedStep();
    EXPECT_TRUE(Time::InFixedStep());
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::FixedDeltaTime());
    Time::EndFixedStep();
    EXPECT_FALSE(Time::InFixedStep());
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
}

TEST_F(TimeTest, RefusesImpossibleSettings) {
    EXPECT_THROW(Time::SetTimeScale(-1), std::invalid_argument);
    // NaN compares false with everything, so a plain test for "less than zero" would let it
    // through.
    EXPECT_THROW(Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(Time::SetMaximumDeltaTime(0), std::invalid_argument);
    // A refused value leaves the earlier setting in place.
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(TimeTest, ResetStartsAgain) {
    Time::SetTimeScale(0.25f);
    Time::SetTargetFrameRate(30);
    Time::BeginFrame(0.2f);
    Time::Reset();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeSinceStart(), 0);
    EXPECT_EQ(Time::UnscaledTime(), 0);
    EXPECT_EQ(Time::TargetFrameRate(), -1);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

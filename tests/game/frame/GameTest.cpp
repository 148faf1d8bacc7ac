/*
 * Checks that pausing sets the time scale to 0 and resuming puts back the saved one, with repeated
 * calls changing nothing.
 */
#include "game/frame/Game.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"

namespace {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        // Resume before the reset: pause state outlives a test, and resuming afterwards would
        // write a saved scale over the fresh one.
        Game::SetPause(false);
        Time::Reset();
    }
};

TEST_F(GameTest, PausingStopsTimeAndResumingRestoresTheScale) {
    Time::SetTimeScale(0.5f);
    Game::SetPause(true);
    EXPECT_TRUE(Game::Pause());
    EXPECT_EQ(0.f, Time::TimeScale());

    Game::SetPause(false);
    EXPECT_FALSE(Game::Pause());
    EXPECT_EQ(0.5f, Time::TimeScale());
}

TEST_F(GameTest, PausingTwiceKeepsTheFirstSavedScale) {
    Time::SetTimeScale(0.5f);
    Game::SetPause(true);
    Game::SetPause(true);  // would save the 0 of the running pause if it were not a no-op
    Game::SetPause(false);
    EXPECT_EQ(0.5f, Time::TimeScale());
}

TEST_F(GameTest, ResumingWhenNotPausedDoesNothing) {
    Time::SetTimeScale(0.5f);
    Game::SetPause(true);
    Game::SetPause(false);
    // The saved scale is still 0.5, so a second resume that did anything would show up as 0.5
    // here.
    Time::SetTimeScale(0.7f);
    Game::SetPause(false);
    EXPECT_FALSE(Game::Pause());
    EXPECT_EQ(0.7f, Time::TimeScale());
}

}  // namespace

/*
 * Pins down the countdown rules of Timer: a step is subtracted from the value, the tick callbacks
 * run, and only then is the value tested against zero. A finishing timer is paused at 0 while its
 * finish callbacks run, and a repeating one afterwards restarts from its full period. The
 * constructor takes the period, a finish callback, whether to start paused and whether to repeat.
 * Steps are passed in by hand, except in the last test, which takes them from the global Time.
 */
#include "game/frame/Timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"

namespace {

TEST(Timer, RepeatingTimerRestartsFromTheFullPeriodWithoutCarryingOvershoot) {
    int finishes = 0;
    Timer timer(1.f, [&] { ++finishes; }, false, true);
    std::vector<int> finishedOn;
    for (int step = 1; step <= 6; ++step) {
        const int before = finishes;
        timer.Update(0.4f);
        if (finishes != before) finishedOn.push_back(step);
    }
    // 0.6, 0.2, -0.2 -> restart at 1.0 (the 0.2 overshoot is dropped), 0.6, 0.2, -0.2.
    EXPECT_EQ(finishedOn, (std::vector<int>{3, 6}));
    // Step 6 has just ended the second period, so the value is the full period again, not the 0.8
    // that a carried overshoot would leave.
    EXPECT_FLOAT_EQ(timer.TimerValue(), 1.f);
    EXPECT_FALSE(timer.Paused());
}

TEST(Timer, AStepFinishesAtMostOnceHoweverLong) {
    int finishes = 0;
    Timer timer(0.1f, [&] { ++finishes; }, false, true);
    // The step spans 100 periods of 0.1 but gives one finish and one restart; the other periods
    // are not made up for.
    timer.Update(10.f);
    EXPECT_EQ(finishes, 1);
    EXPECT_FLOAT_EQ(timer.TimerValue(), 0.1f);
}

TEST(Timer, NonRepeatingTimerStaysPausedAtZeroUntilReset) {
    int finishes = 0;
    Timer timer(1.f, [&] { ++finishes; }, false, false);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.f);
    timer.Update(0.5f);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.5f);
    // 0.5 - 0.6 would be -0.1, but the value is held at 0, so progress ends at 1 and not at 1.1.
    timer.Update(0.6f);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(timer.Paused());
    EXPECT_TRUE(timer.Finished());
    EXPECT_FLOAT_EQ(timer.TimerValue(), 0.f);
    EXPECT_FLOAT_EQ(timer.GetProgress(), 1.f);

    timer.Update(5.f);
    EXPECT_EQ(finishes, 1);
    EXPECT_FLOAT_EQ(timer.TimerValue(), 0.f);

    timer.Reset();
    EXPECT_FALSE(timer.Paused());
    EXPECT_FLOAT_EQ(timer.TimerValue(), 1.f);
    // A step of exactly one period brings the value to 0, and that already counts as finished.
    timer.Update(1.f);
    EXPECT_EQ(finishes, 2);
}

TEST(Timer, ConstructedPausedDoesNotMoveUntilUnpausedOrReset) {
    int ticks = 0;
    Timer timer(1.f, {}, true, true);
    timer.OnTick.Add([&](Timer&) { ++ticks; });
    timer.Update(2.f);
    EXPECT_FLOAT_EQ(timer.TimerValue(), 1.f);
    EXPECT_EQ(ticks, 0);

    timer.SetPaused(false);
    timer.Update(0.25f);
    EXPECT_FLOAT_EQ(timer.TimerValue(), 0.75f);
    EXPECT_EQ(ticks, 1);

    Timer other(1.f, {}, true, true);
    // Reset also lifts the pause given to the constructor, so the next step counts: 1.0 - 0.5 =
    // 0.5.
    other.Reset();
    other.Update(0.5f);
    EXPECT_FLOAT_EQ(other.TimerValue(), 0.5f);
}

TEST(Timer, FinishOnARepeatingTimerFiresOnceAndLeavesItRunningAtItsFullPeriod) {
    int finishes = 0;
    Timer timer(2.f, [&] { ++finishes; }, false, true);
    timer.Update(1.5f);
    // Called with 0.5 still left. The restart goes to the full 2.0 and ignores the 1.5 already
    // elapsed.
    timer.Finish();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(timer.Paused());
    EXPECT_FLOAT_EQ(timer.TimerValue(), 2.f);
}

TEST(Timer, FinishCallbacksSeeTheTimerPausedAtZero) {
    Timer timer(1.f, {}, false, true);
    bool pausedInside = false;
    // A finished timer reports 0, so -1 makes the check below fail if the callback never ran.
    float valueInside = -1;
    timer.OnFinish.Add([&] {
        pausedInside = timer.Paused();
        valueInside = timer.TimerValue();
    });
    timer.Update(1.f);
    EXPECT_TRUE(pausedInside);
    EXPECT_FLOAT_EQ(valueInside, 0.f);
}

TEST(Timer, TickCallbacksRunBeforeTheFinishTestAndMayPostponeIt) {
    Timer timer(1.f, {}, false, false);
    int finishes = 0;
    timer.OnFinish.Add([&] { ++finishes; });
    Timer* seen = nullptr;
    timer.OnTick.Add([&](Timer& t) {
        seen = &t;
        // The value is 1.0 - 1.0 = 0 here, which would finish the timer; raising it to 0.5 makes
        // the finish test that follows the ticks fail.
        if (t.TimerValue() <= 0) t.SetTimerValue(0.5f);
    });
    timer.Update(1.f);
    EXPECT_EQ(seen, &timer);
    EXPECT_EQ(finishes, 0);
    EXPECT_FLOAT_EQ(timer.TimerValue(), 0.5f);
}

TEST(Timer, ANewPeriodSetInTheFinishCallbackIsUsedByTheRestart) {
    Timer timer(1.f, {}, false, true);
    // The period is read after the callbacks, so the restart uses 3.0 and not the old 1.0.
    timer.OnFinish.Add([&] { timer.SetMaxTimerValue(3.f); });
    timer.Update(1.f);
    EXPECT_FLOAT_EQ(timer.TimerValue(), 3.f);
    EXPECT_FLOAT_EQ(timer.MaxTimerValue(), 3.f);
}

TEST(Timer, ResetInsideTheFinishCallbackRestartsANonRepeatingTimer) {
    Timer timer(1.f, {}, false, false);
    // This works because the timer is paused before its callbacks run; pausing after them would
    // undo the reset.
    timer.OnFinish.Add([&] { timer.Reset(); });
    timer.Update(1.f);
    EXPECT_FALSE(timer.Paused());
    EXPECT_FLOAT_EQ(timer.TimerValue(), 1.f);
}

TEST(Timer, UpdateWithoutArgumentUsesTheScaledFrameTime) {
    Time::Reset();
    Timer timer(1.f, {}, false, true);
    Time::BeginFrame(0.25f);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.TimerValue(), 0.75f);

    // A paused game (time scale 0) freezes the timer.
    Time::SetTimeScale(0);
    Time::BeginFrame(0.25f);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.TimerValue(), 0.75f);
    // Time is global, so the zero scale must not stay behind for later tests.
    Time::Reset();
}

}  // namespace

// Waiting routines hosted by components: when they resume, what they wait for, and how they end.

#include "engine/core/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/support/EngineFixture.h"

using ::testing::ElementsAre;
using Notes = std::vector<std::string>;

namespace {
// The frame number in each note lets a test pin down both the order and the frame of a resume:
// "frame 2" was written while FrameCount was 2.
std::string FrameNote(const char* what) { return std::string(what) + " " + std::to_string(Time::FrameCount()); }

// Notes "freed" when the routine's frame goes, however the routine ended.
struct Cleanup {
    Notes* notes;
    ~Cleanup() { notes->push_back("freed"); }
};

// Writes one note per frame and then a closing one. The routine keeps notes only as a reference,
// so the caller's vector must live until the routine is freed. With a count of 1 and a start in
// frame 4 it notes "frame 4" and then "done 5".
Routine EveryFrame(Notes& notes, int count) {
    // Lives in the coroutine frame, so its destructor runs on a normal end, on a throw and when a
    // waiting routine is thrown away.
    Cleanup cleanup{&notes};
    for (int i = 0; i < count; ++i) {
        notes.push_back(FrameNote("frame"));
        co_await WaitForFrame{};
    }
    notes.push_back(FrameNote("done"));
}

Routine AfterSeconds(Notes& notes, float seconds) {
    notes.push_back(FrameNote("wait"));
    co_await WaitForSeconds{seconds};
    notes.push_back(FrameNote("resumed"));
}

Routine AfterRealSeconds(Notes& notes, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    notes.push_back(FrameNote("resumed"));
}

// Takes the test by value so that it moves into the coroutine's own frame; a reference to the
// caller's temporary lambda would dangle by the first resume. What the lambda captures by
// reference must still outlive the wait.
Routine Until(Notes& notes, std::function<bool()> test) {
    co_await WaitUntil{std::move(test)};
    notes.push_back(FrameNote("resumed"));
}

Routine While(Notes& notes, std::function<bool()> test) {
    co_await WaitWhile{std::move(test)};
    notes.push_back(FrameNote("resumed"));
}

Routine ThrowsAfterAFrame(Notes& notes) {
    Cleanup cleanup{&notes};
    co_await WaitForFrame{};
    throw std::runtime_error("routine broke");
}

Routine ThrowsAtOnce() {
    throw std::runtime_error("broke before waiting");
    // Never reached, but it makes the function a coroutine, so the throw happens when the body is
    // started, not when ThrowsAtOnce is called.
    co_return;
}

// The id arrives by reference because the first tick runs inside StartRoutine, before the caller
// has the return value. By the third tick the caller's variable is filled in.
Routine StopsItself(Probe& host, const RoutineId& id, int& ticks) {
    for (;;) {
        if (++ticks == 3) host.StopRoutine(id);
        // Still reached after the stop: the running coroutine goes on to its next wait and is then
        // never resumed.
        co_await WaitForFrame{};
    }
}

Routine StartsAnother(Probe& host, Notes& notes) {
    co_await WaitForFrame{};
    host.StartRoutine(EveryFrame(notes, 1));
    notes.push_back(FrameNote("outer"));
}
}  // namespace

class RoutineTest : public EngineFixture {
protected:
    // The base set-up comes first because the host needs its scene. The one step puts each test at
    // frame 1, the number the expected notes start from.
    void SetUp() override {
        EngineFixture::SetUp();
        hostObject = GameObject::Create("host");
        host = hostObject->AddComponent<Probe>("h");
        Step();  // frame 1
    }

    Notes notes;
    GameObject* hostObject = nullptr;
    Probe* host = nullptr;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOnceAFrame) {
    host->StartRoutine(EveryFrame(notes, 3));
    EXPECT_THAT(notes, ElementsAre("frame 1"));
    EXPECT_EQ(GetScene().RoutineCount(), 1u);
    Step(3);
    EXPECT_THAT(notes, ElementsAre("frame 1", "frame 2", "frame 3", "done 4", "freed"));
    EXPECT_EQ(GetScene().RoutineCount(), 0u);
}

TEST_F(RoutineTest, AWaitForFrameStartedDuringAFrameResumesOnTheNextFrame) {
    for (const char* hook : {"Update", "LateUpdate"}) {
        notes.clear();
        bool start = true;
        host->actions[hook] = [&](Probe& p) {
            if (std::exchange(start, false)) p.StartRoutine(EveryFrame(notes, 1));
        };
        const int frame = Time::FrameCount() + 1;
        Step();
        // Started before this frame's routine pass or after it, it waits for the next frame.
        EXPECT_THAT(notes, ElementsAre("frame " + std::to_string(frame))) << hook;
        Step();
        EXPECT_THAT(notes, ElementsAre("frame " + std::to_string(frame), "done " + std::to_string(frame + 1), "freed")) << hook;
        // The action refers to start, which ends with this pass of the loop, so it must go before
        // another frame runs.
        host->actions.erase(hook);
    }
}

TEST_F(RoutineTest, WaitForSecondsCountsScaledTime) {
    host->StartRoutine(AfterSeconds(notes, 0.5f));
    // A step is 1/60 s: 29 of them make 0.483 s, and the 31 reached below make 0.517 s. Step 30
    // lands on the limit itself, where float rounding decides, so it is not checked.
    Step(29);
    EXPECT_THAT(notes, ElementsAre("wait 1"));
    Step(2);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_GE(Time::TimeSinceStart() + 1e-4f, 0.5f + Frame);

    notes.clear();
    Time::SetTimeScale(2);
    host->StartRoutine(AfterSeconds(notes, 0.5f));
    // At double speed a step counts 1/30 s: 14 steps give 0.467 s, 16 give 0.533 s.
    Step(14);
    EXPECT_EQ(notes.size(), 1u);
    Step(2);
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(RoutineTest, WaitForSecondsIsFrozenWhileTheTimeScaleIsZero) {
    host->StartRoutine(AfterSeconds(notes, 0.2f));
    Step(6);  // 0.1 s
    Time::SetTimeScale(0);
    Step(300);
    EXPECT_THAT(notes, ElementsAre("wait 1"));
    Time::SetTimeScale(1);
    // The 6 steps before the freeze still count: 11 in all make 0.183 s, short of 0.2, and 13 make
    // 0.217 s.
    Step(5);
    EXPECT_EQ(notes.size(), 1u);
    Step(2);
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(RoutineTest, WaitForSecondsRealtimeIgnoresTheTimeScale) {
    Time::SetTimeScale(0);
    host->StartRoutine(AfterRealSeconds(notes, 0.25f));
    Step(14);
    EXPECT_TRUE(notes.empty());
    Step(2);
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(RoutineTest, WaitUntilTestsOncePerFrameFromTheNextOne) {
    bool ready = false;
    int tests = 0;
    host->StartRoutine(Until(notes, [&] {
        ++tests;
        return ready;
    }));
    EXPECT_EQ(tests, 0);  // not tested on the frame it began to wait
    Step(4);
    EXPECT_EQ(tests, 4);
    EXPECT_TRUE(notes.empty());
    ready = true;
    Step();
    EXPECT_THAT(notes, ElementsAre("resumed 6"));
    Step(3);
    // Four tests that failed and the one that passed; once the routine has resumed, the test is
    // not called again.
    EXPECT_EQ(tests, 5);

    // A test that holds already still waits for the next frame.
    notes.clear();
    host->StartRoutine(Until(notes, [] { return true; }));
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_THAT(notes, ElementsAre("resumed 10"));
}

TEST_F(RoutineTest, WaitWhileResumesWhenTheTestNoLongerHolds) {
    bool busy = true;
    host->StartRoutine(While(notes, [&] { return busy; }));
    Step(3);
    EXPECT_TRUE(notes.empty());
    busy = false;
    Step();
    EXPECT_THAT(notes, ElementsAre("resumed 5"));
}

TEST_F(RoutineTest, AThrowingWaitTestIsLoggedAndEndsTheRoutine) {
    LogCapture log;
    host->StartRoutine(Until(notes, []() -> bool { throw std::runtime_error("bad test"); }));
    Step(3);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(GetScene().RoutineCount(), 0u);
    EXPECT_TRUE(log.Has(LogType::Exception, "bad test"));
}

TEST_F(RoutineTest, EndsWithoutResumingWhenTheHostObjectIsDestroyed) {
    host->StartRoutine(EveryFrame(notes, 100));
    Step();
    GameObject::Destroy(hostObject);
    // The object is freed only at the end of this frame, yet its routine must not resume in the
    // pass before that: there is no "frame 3" note.
    Step(3);
    EXPECT_THAT(notes, ElementsAre("frame 1", "frame 2", "freed"));
    EXPECT_EQ(GetScene().RoutineCount(), 0u);
}

TEST_F(RoutineTest, EndsWithoutResumingWhenTheHostComponentIsDestroyed) {
    Probe* other = hostObject->AddComponent<Probe>("other");
    other->StartRoutine(EveryFrame(notes, 100));
    GameObject::Destroy(other);
    Step(3);
    EXPECT_THAT(notes, ElementsAre("frame 1", "freed"));
}

TEST_F(RoutineTest, EndsWithoutResumingWhenTheHostIsDeactivated) {
    GameObject* child = GameObject::Create("child", &hostObject->transform());
    Probe* childHost = child->AddComponent<Probe>("c");
    Notes childNotes;
    host->StartRoutine(EveryFrame(notes, 100));
    childHost->StartRoutine(EveryFrame(childNotes, 100));
    // Switching off the parent also makes the child inactive, so the routines of both end, and
    // switching it on again brings neither back.
    hostObject->SetActive(false);
    Step(2);
    hostObject->SetActive(true);
    Step(2);
    EXPECT_THAT(notes, ElementsAre("frame 1", "freed"));
    EXPECT_THAT(childNotes, ElementsAre("frame 1", "freed"));
    EXPECT_EQ(GetScene().RoutineCount(), 0u);
}

TEST_F(RoutineTest, EndsEvenWhenTheHostIsReactivatedBeforeTheRoutinesRun) {
    // An object taken from a pool and put back in the same frame must not carry on the routines
    // of its former life.
    host->StartRoutine(EveryFrame(notes, 100));
    hostObject->SetActive(false);
    hostObject->SetActive(true);
    Step(3);
    EXPECT_THAT(notes, ElementsAre("frame 1", "freed"));
    EXPECT_EQ(GetScene().RoutineCount(), 0u);

    // A routine started after the reactivation runs as usual.
    notes.clear();
    host->StartRoutine(EveryFrame(notes, 1));
    Step();
    EXPECT_THAT(notes, ElementsAre("frame 4", "done 5", "freed"));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveHost) {
    LogCapture log;
    hostObject->SetActive(false);
    // Id 0 stands for a refused start. The empty notes show that the body never ran: calling
    // EveryFrame only makes the Routine, and StartRoutine is what runs it to the first wait.
    EXPECT_EQ(host->StartRoutine(EveryFrame(notes, 3)), 0u);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(GetScene().RoutineCount(), 0u);
    EXPECT_TRUE(log.Has(LogType::Error, "host"));
}

TEST_F(RoutineTest, StopRoutineFromOutside) {
    Notes other;
    const RoutineId id = host->StartRoutine(EveryFrame(notes, 100));
    host->StartRoutine(EveryFrame(other, 2));
    Step();
    host->StopRoutine(id);
    host->StopRoutine(id);
    host->StopRoutine(987654);  // unknown: nothing happens
    EXPECT_EQ(GetScene().RoutineCount(), 1u);
    Step(3);
    EXPECT_THAT(notes, ElementsAre("frame 1", "frame 2", "freed"));
    EXPECT_THAT(other, ElementsAre("frame 1", "frame 2", "done 3", "freed"));
}

TEST_F(RoutineTest, StopRoutineFromInside) {
    RoutineId id = 0;
    int ticks = 0;
    id = host->StartRoutine(StopsItself(*host, id, ticks));
    Step(10);
    // One tick at the start and one in each of the first two steps; without the stop there would
    // be 11.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(GetScene().RoutineCount(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThatHost) {
    Probe* other = hostObject->AddComponent<Probe>("other");
    Notes a, b, c;
    host->StartRoutine(EveryFrame(a, 100));
    host->StartRoutine(EveryFrame(b, 100));
    other->StartRoutine(EveryFrame(c, 2));
    host->StopAllRoutines();
    Step(3);
    EXPECT_THAT(a, ElementsAre("frame 1", "freed"));
    EXPECT_THAT(b, ElementsAre("frame 1", "freed"));
    EXPECT_THAT(c, ElementsAre("frame 1", "frame 2", "done 3", "freed"));
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture log;
    Notes other;
    host->StartRoutine(ThrowsAfterAFrame(notes));
    host->StartRoutine(EveryFrame(other, 3));
    Step(4);
    EXPECT_THAT(notes, ElementsAre("freed"));
    EXPECT_THAT(other, ElementsAre("frame 1", "frame 2", "frame 3", "done 4", "freed"));
    EXPECT_TRUE(log.Has(LogType::Exception, "routine broke"));
    EXPECT_TRUE(log.Has(LogType::Exception, "routine on host"));
    EXPECT_EQ(GetScene().RoutineCount(), 0u);

    host->StartRoutine(ThrowsAtOnce());
    EXPECT_TRUE(log.Has(LogType::Exception, "broke before waiting"));
    EXPECT_EQ(GetScene().RoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStartAnotherWhileItRuns) {
    host->StartRoutine(StartsAnother(*host, notes));
    Step(3);
    // The inner routine runs to its first wait inside StartRoutine, so its note comes before the
    // outer one. Although it was added during the routine pass of frame 2, it does not resume
    // until frame 3.
    EXPECT_THAT(notes, ElementsAre("frame 2", "outer 2", "done 3", "freed"));
}

TEST_F(RoutineTest, ClearingTheSceneFreesWaitingRoutines) {
    host->StartRoutine(EveryFrame(notes, 100));
    GetScene().Clear();
    // No step follows: Clear itself must release the coroutine frame.
    EXPECT_THAT(notes, ElementsAre("frame 1", "freed"));
    EXPECT_EQ(GetScene().RoutineCount(), 0u);
}

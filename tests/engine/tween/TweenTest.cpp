// One tween on its own: easing over time, callbacks, delay, loops, pause, time scale, dead
// handles, and the end of its target.

#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/LogCapture.h"

using Notes = std::vector<std::string>;

// Most tests on this fixture start one noted move, step it by hand and compare the position and
// the notes. The move is linear, so x is 4 times the seconds played. Update notes depend on how
// finely a test steps, so they are counted by Updates, while Ends keeps the order of the rest.
class TweenTest : public TweenFixture {
protected:
    // A move of 4 units along x over 1 second, noting its callbacks.
    Tween NotedMove(Transform& t) {
        return Tweens::Move(t, {4, 0, 0}, 1.f)
            .SetEase(Ease::Linear)
            .OnUpdate([this] { notes.push_back("update"); })
            .OnComplete([this] { notes.push_back("complete"); })
            .OnKill([this] { notes.push_back("kill"); });
    }
    int Updates() const { return static_cast<int>(std::count(notes.begin(), notes.end(), "update")); }
    // Filters out the updates and keeps the order, so one expected list fits however many steps
    // were taken.
    Notes Ends() const {
        Notes ends;
        for (const auto& n : notes)
            if (n != "update") ends.push_back(n);
        return ends;
    }
};

struct HalfTimeCase {
    const char* name;
    std::optional<Ease> ease;  // none: the default curve
    // The share of the way covered at half time, such as 1 - 0.5 × 0.5 = 0.75 for OutQuad, 0.5
    // cubed = 0.125 for InCubic and 1 - 0.125 = 0.875 for OutCubic.
    float fractionAtHalf;
    friend void PrintTo(const HalfTimeCase& c, std::ostream* os) { *os << c.name; }
};

class TweenEaseTest : public TweenFixture, public ::testing::WithParamInterface<HalfTimeCase> {};

TEST_P(TweenEaseTest, MoveIsEasedAtHalfTimeAndExactAtTheEnd) {
    Transform& t = NewTransform();
    Tween move = Tweens::Move(t, {4, 2, 0}, 1.f);
    // Without a value SetEase is never called, so the tween keeps its default curve; that case
    // expects the same 0.75 as OutQuad.
    if (GetParam().ease) move.SetEase(*GetParam().ease);
    Step(0.25f, 2);
    EXPECT_NEAR(t.Position().x, 4 * GetParam().fractionAtHalf, 1e-4f);
    EXPECT_NEAR(t.Position().y, 2 * GetParam().fractionAtHalf, 1e-4f);
    EXPECT_TRUE(move.IsActive());
    Step(0.25f, 2);
    // Compared exactly: the last step must leave the end value itself, not a rounded result of the
    // curve.
    EXPECT_EQ(t.Position(), Vector3(4, 2, 0));
    EXPECT_FALSE(move.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Curves, TweenEaseTest,
                         ::testing::Values(HalfTimeCase{"Default", std::nullopt, 0.75f},
                                           HalfTimeCase{"Linear", Ease::Linear, 0.5f},
                                           HalfTimeCase{"OutQuad", Ease::OutQuad, 0.75f},
                                           HalfTimeCase{"InCubic", Ease::InCubic, 0.125f},
                                           HalfTimeCase{"OutCubic", Ease::OutCubic, 0.875f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, FrameTimesThatSumToTheDurationFinishOnTheLastFrame) {
    Transform& t = NewTransform();
    Tween move = NotedMove(t);
    // A sixtieth has no exact float, so sixty of them need not add up to exactly 1. The tween must
    // still be running after 59 steps and must not need a 61st.
    Step(1.f / 60.f, 59);
    EXPECT_TRUE(move.IsActive());
    Step(1.f / 60.f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(t.Position().x, 4.f);
    // One update for each step, the finishing one included.
    EXPECT_EQ(Updates(), 60);
}

// The ways a noted move is brought to its end after its first quarter second.
enum class Ending { RunOut, Kill, KillComplete };

struct EndingCase {
    const char* name;
    Ending ending;
    // The notes expected from the ending, in order and without the updates.
    Notes ends;
    // Where the target is left: 4 at the end value, or 1 where a plain kill stops it after 0.25 s.
    float x;
    friend void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }
};

class TweenEndingTest : public TweenTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(TweenEndingTest, CallbacksRunOnceInOrder) {
    Transform& t = NewTransform();
    Tween move = NotedMove(t);
    Step(0.25f);
    switch (GetParam().ending) {
        // Three more quarters make up the full second.
        case Ending::RunOut: Step(0.25f, 3); break;
        case Ending::Kill: move.Kill(); break;
        case Ending::KillComplete: move.Kill(true); break;
    }
    EXPECT_FALSE(move.IsActive());
    // Counted after the ending, so an update that the ending itself causes is accepted; only later
    // ones would fail the test.
    const int updates = Updates();
    // Nothing more, whatever happens to the ended tween.
    move.Kill(true);
    // A full duration passes, enough for a tween that was still alive to show itself.
    Step(0.25f, 4);
    EXPECT_EQ(Ends(), GetParam().ends);
    EXPECT_EQ(Updates(), updates);
    EXPECT_NEAR(t.Position().x, GetParam().x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, TweenEndingTest,
    ::testing::Values(EndingCase{"RunOut", Ending::RunOut, {"complete", "kill"}, 4.f},
                      EndingCase{"Kill", Ending::Kill, {"kill"}, 1.f},
                      EndingCase{"KillComplete", Ending::KillComplete, {"complete", "kill"}, 4.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItIsOver) {
    Transform& t = NewTransform();
    Tween move = NotedMove(t).SetDelay(0.5f);
    Step(0.25f);
    t.SetPosition({2, 0, 0});  // moved by someone else while the tween waits
    // At 0.45 s the delay is not over: the position set from outside must stand, and the delay
    // must not count as elapsed time.
    Step(0.2f);
    EXPECT_EQ(t.Position().x, 2.f);
    EXPECT_EQ(move.Elapsed(), 0.f);
    EXPECT_EQ(Updates(), 0);
    // The step is split: 0.05 s finishes the delay and the other 0.5 s goes into the move. The
    // start is read as 2, not as the 0 from when the tween was made, so halfway to 4 is 3.
    Step(0.55f);
    EXPECT_NEAR(t.Position().x, 3.f, 1e-4f);  // halfway from 2 to 4
    EXPECT_NEAR(move.Elapsed(), 0.5f, 1e-4f);
    Step(0.5f);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, KillCompleteDuringTheDelayStillReadsTheStart) {
    Transform& t = NewTransform({1, 0, 0});
    // The offset of 2 needs a start to be added to, and none has been read during the delay.
    // Kill(true) must read it first: 1 + 2 = 3.
    Tween move = Tweens::Move(t, {2, 0, 0}, 1.f).SetRelative().SetDelay(5.f);
    move.Kill(true);
    EXPECT_EQ(t.Position().x, 3.f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Transform& t = NewTransform({1, 1, 0});
    Tweens::Move(t, {2, 0, 0}, 1.f).SetRelative();
    Step(1.f);
    // Taken as an absolute end, the same values would give (2, 0, 0).
    EXPECT_EQ(t.Position(), Vector3(3, 1, 0));
}

struct LoopCase {
    const char* name;
    LoopType type;
    // The x seen 0.25 s into the first, second and third round.
    std::vector<float> quarterIntoEachRound;
    float end;
    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

class TweenLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, RoundsFollowTheLoopType) {
    Transform& t = NewTransform();
    Tween move = Tweens::Move(t, {2, 0, 0}, 1.f).SetEase(Ease::Linear).SetLoops(3, GetParam().type);
    std::vector<float> seen;
    // The offset of a quarter second puts the samples at 0.25, 1.25 and 2.25 s. The step after the
    // last sample passes 3 s and so ends the tween.
    Step(0.25f);
    for (int round = 0; round < 3; ++round) {
        seen.push_back(t.Position().x);
        Step(1.f);
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], GetParam().quarterIntoEachRound[i], 1e-4f) << "round " << i;
    // Time beyond the end must leave the final value alone.
    Step(0.75f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_NEAR(t.Position().x, GetParam().end, 1e-4f);
}

// A round covers 2 units, a quarter of it 0.5. Yoyo plays its second round back from 2, giving
// 1.5, and its third forwards, ending at 2. Incremental starts a round where the last one ended,
// giving 0.5, 2.5 and 4.5 and ending at 6.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, {0.5f, 0.5f, 0.5f}, 2.f},
                                           LoopCase{"Yoyo", LoopType::Yoyo, {0.5f, 1.5f, 0.5f}, 2.f},
                                           LoopCase{"Incremental", LoopType::Incremental, {0.5f, 2.5f, 4.5f}, 6.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessLoopRunsUntilKilledAndCompletesAtTheEndOfItsRound) {
    Transform& t = NewTransform();
    // A count of -1 means no last round, so completing such a tween can only mean finishing the
    // round it is in.
    Tween move = NotedMove(t).SetLoops(-1, LoopType::Yoyo);
    Step(0.5f, 23);  // 11.5 s: halfway through the twelfth round, which plays backwards
    EXPECT_TRUE(move.IsActive());
    EXPECT_NEAR(t.Position().x, 2.f, 1e-3f);
    move.Kill(true);
    EXPECT_NEAR(t.Position().x, 0.f, 1e-4f);  // the end of a backward round is the start
    EXPECT_EQ(Ends(), (Notes{"complete", "kill"}));
}

TEST_F(TweenTest, PausedTweenHoldsItsPlace) {
    Transform& t = NewTransform();
    Tween move = NotedMove(t);
    Step(0.25f);
    move.Pause();
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying());
    // Two seconds, twice the duration, pass without being counted.
    Step(0.25f, 8);
    EXPECT_NEAR(t.Position().x, 1.f, 1e-4f);
    move.Play();
    // The move goes on from 0.25 s to 0.5 s; had the pause been counted, it would have ended at 4.
    Step(0.25f);
    EXPECT_NEAR(t.Position().x, 2.f, 1e-4f);
    EXPECT_TRUE(move.IsPlaying());
}

TEST_F(TweenTest, UnscaledTweenMovesWhileTheGameIsPaused) {
    Transform& scaled = NewTransform();
    Transform& unscaled = NewTransform();
    Tweens::Move(scaled, {4, 0, 0}, 1.f).SetEase(Ease::Linear);
    Tweens::Move(unscaled, {4, 0, 0}, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    // A frame at time scale 0: no scaled time passes.
    manager.Step(0.f, 0.5f);
    // Step takes the scaled time first and the unscaled time second; SetUpdate(true) makes a tween
    // follow the second.
    EXPECT_EQ(scaled.Position().x, 0.f);
    EXPECT_NEAR(unscaled.Position().x, 2.f, 1e-4f);
    // At half speed the scaled one runs on the scaled time.
    manager.Step(0.25f, 0.5f);
    // The scaled move has played 0.25 s in all, the unscaled one 0.5 + 0.5 = 1 s, its full
    // duration.
    EXPECT_NEAR(scaled.Position().x, 1.f, 1e-4f);
    EXPECT_EQ(unscaled.Position().x, 4.f);
}

TEST_F(TweenTest, HandlesShareTheTweenAndDeadOnesDoNothing) {
    Transform& t = NewTransform();
    Tween move = NotedMove(t);
    Tween copy = move;
    EXPECT_TRUE(copy == move);
    // Killing through one handle ends the tween for both, since a copy refers to the same tween.
    copy.Kill();
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Ends(), Notes{"kill"});

    // Every method of an ended or empty handle is harmless.
    for (Tween dead : {move, Tween{}}) {
        // The setters must return a usable handle even here, or the chain would break on a dead
        // tween.
        dead.SetEase(Ease::InBack).SetDelay(1).SetLoops(3).SetRelative().SetUpdate(true).Pause().Play();
        // These must never be heard, neither from the Kill(true) that follows nor from a later
        // step.
        dead.OnComplete([this] { notes.push_back("late"); }).OnKill([this] { notes.push_back("late"); });
        dead.Kill(true);
        EXPECT_FALSE(dead.IsActive());
        EXPECT_FALSE(dead.IsPlaying());
        EXPECT_EQ(dead.Duration(), 0.f);
        EXPECT_EQ(dead.Elapsed(), 0.f);
    }
    Step(1.f);
    EXPECT_EQ(Ends(), Notes{"kill"});
    EXPECT_EQ(t.Position().x, 0.f);
}

// Counts the setter calls on a component, so that a test sees every touch of the target.
class Dial : public Component {
public:
    float value = 0;
    // Raised by the setter lambda of the test, not by the component itself.
    int writes = 0;
};

struct TargetEndCase {
    const char* name;
    // Both states matter: an object waiting for its destruction must end the tween just as one
    // that is gone.
    bool flush;  // the destroy has gone through, not just been requested
    friend void PrintTo(const TargetEndCase& c, std::ostream* os) { *os << c.name; }
};

class TweenTargetTest : public TweenTest, public ::testing::WithParamInterface<TargetEndCase> {};

TEST_P(TweenTargetTest, DestroyedTargetEndsTheTweenSilentlyButOnKillRuns) {
    GameObject* object = GameObject::Create("dial");
    Dial* dial = object->AddComponent<Dial>();
    // The first argument is the target whose end stops the tween; the getter and setter alone say
    // nothing about its lifetime.
    Tween tween = Tweens::To(
                      *dial, [dial] { return dial->value; },
                      [dial](float v) {
                          dial->value = v;
                          ++dial->writes;
                      },
                      10.f, 1.f)
                      .OnComplete([this] { notes.push_back("complete"); })
                      .OnKill([this] { notes.push_back("kill"); });
    Step(0.25f);
    EXPECT_EQ(dial->writes, 1);
    const int writes = dial->writes;
    GameObject::Destroy(object);
    if (GetParam().flush) scene.FlushDestroyed();
    // Two seconds would be enough to complete the tween if it did not notice the loss of its
    // target.
    Step(0.25f, 8);
    // After the flush dial may no longer point to a living component, so the writes are compared
    // only while the destroy is merely requested.
    if (!GetParam().flush) {
        EXPECT_EQ(dial->writes, writes);
    }
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(notes, Notes{"kill"});
}

INSTANTIATE_TEST_SUITE_P(Destroys, TweenTargetTest,
                         ::testing::Values(TargetEndCase{"Requested", false}, TargetEndCase{"Done", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    Transform& t = NewTransform();
    // The noted move is reused because Ends leaves updates out, so only the completion and the
    // kill are compared.
    Tween move = NotedMove(t).OnUpdate([] { throw std::runtime_error("bad update"); });
    Step(0.5f, 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(t.Position().x, 4.f);
    // One logged exception for each of the two steps: the throw neither leaves Step nor stops
    // later updates.
    EXPECT_EQ(log.Count(LogType::Exception), 2u);
    EXPECT_EQ(Ends(), (Notes{"complete", "kill"}));
}

TEST_F(TweenTest, DurationAndElapsedCountRoundsAfterTheDelay) {
    Transform& t = NewTransform();
    Tween move = NotedMove(t).SetDelay(0.5f).SetLoops(2);
    // The length of a single round: neither the delay of 0.5 nor the second round is added.
    EXPECT_EQ(move.Duration(), 1.f);
    Step(0.5f, 4);  // 0.5 of delay, then 1.5 of play
    // Elapsed time runs on across rounds, so it is 1.5 here and not the 0.5 of the current round.
    EXPECT_NEAR(move.Elapsed(), 1.5f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnItsFirstStep) {
    Transform& t = NewTransform();
    // Endless rounds of no length would never use up any time, so a duration of 0 has to win over
    // the loop count: one jump, one completion, and the tween ends.
    Tween instant = Tweens::Move(t, {0, 5, 0}, 0.f).SetLoops(-1).OnComplete([this] { notes.push_back("instant"); });
    Step(0.01f);
    EXPECT_EQ(t.Position(), Vector3(0, 5, 0));
    EXPECT_FALSE(instant.IsActive());
    EXPECT_EQ(notes, Notes{"instant"});
}

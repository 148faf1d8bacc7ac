// Sequences: where things sit on the line, when start values are read, loops, the kill of a
// sequence and of what it holds, and the errors of building one.

#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

using Notes = std::vector<std::string>;

// Tests on this fixture build a line, move time by hand with Step, and then check two things: the
// transform values at a known time and the order of the strings in notes. The line is driven by
// the fixture's manager, so nothing moves between two calls of Step.
class SequenceTest : public TweenFixture {
protected:
    // Linear easing makes the expected values plain fractions: half the time is half the way. The
    // callbacks outlive this call, so they hold their own copy of name; they reach notes through
    // this, and the fixture declares notes ahead of the manager, so it is destroyed after it.
    Tween Noted(Tween tween, const std::string& name) {
        return tween.SetEase(Ease::Linear)
            .OnComplete([this, name] { notes.push_back(name + " complete"); })
            .OnKill([this, name] { notes.push_back(name + " kill"); });
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnTheLine) {
    Transform& t = NewTransform();
    Sequence line = Sequence::Create();
    line.Append(Noted(Tweens::MoveX(t, 2, 1.f), "x"))                 // 0 .. 1
        .AppendInterval(0.5f)                                         // 1 .. 1.5 nothing
        .Append(Noted(Tweens::Scale(t, 3.f, 1.f), "scale"))          // 1.5 .. 2.5
        .Join(Noted(Tweens::MoveY(t, 1, 0.5f), "y"))                  // 1.5 .. 2
        .Insert(0.25f, Noted(Tweens::MoveZ(t, 1, 0.5f), "z"))         // 0.25 .. 0.75
        .AppendCallback([this] { notes.push_back("callback"); });     // 2.5
    line.OnComplete([this] { notes.push_back("line complete"); }).OnKill([this] { notes.push_back("line kill"); });
    // Appended parts add up: 1 + 0.5 + 1 = 2.5. The joined and inserted tweens end at 2 and 0.75,
    // inside that length, and the callback takes no time. These numbers are exact in binary, so an
    // exact comparison holds.
    EXPECT_EQ(line.Duration(), 2.5f);

    // x is halfway from 0 to 2. z began at 0.25 and has run 0.25 of its 0.5 seconds, so it is
    // halfway to 1.
    Step(0.5f);
    EXPECT_NEAR(t.Position().x, 1.f, 1e-4f);
    EXPECT_NEAR(t.Position().z, 0.5f, 1e-4f);
    // x ended at 1 and z at 0.75, while the scale starts only at 1.5 and must still be untouched.
    Step(0.75f);  // 1.25: in the interval
    EXPECT_EQ(t.Position(), Vector3(2, 0, 1));
    EXPECT_EQ(t.LocalScale(), Vector3(1, 1, 1));
    // Both ended in the same step: they hear it in line order.
    EXPECT_EQ(notes, (Notes{"x complete", "z complete"}));
    // The scale is 0.5 s into its second, halfway from 1 to 3; y, which began with it at 1.5, has
    // just ended.
    Step(0.75f);  // 2.0
    EXPECT_NEAR(t.LocalScale().x, 2.f, 1e-4f);
    EXPECT_NEAR(t.Position().y, 1.f, 1e-4f);
    Step(0.5f);
    EXPECT_FALSE(line.IsActive());
    EXPECT_EQ(t.LocalScale(), Vector3(3, 3, 3));
    // Completions come as the line passes the ends, so y (2.0) precedes scale (2.5), and the
    // callback at 2.5 runs before the line completes. The kills wait until the line itself ends
    // and follow the start times 0, 0.25, 1.5, 1.5; scale comes before y because it was added
    // first.
    EXPECT_EQ(notes, (Notes{"x complete", "z complete", "y complete", "scale complete", "callback", "line complete",
                            "x kill", "z kill", "scale kill", "y kill", "line kill"}));
}

TEST_F(SequenceTest, TweensReadTheirStartWhenTheLineReachesThem) {
    // The highlight of a slot: up to 1.2 and back to 1, a quarter second each.
    Transform& slot = NewTransform();
    bool done = false;
    // No handle is kept here, yet the line has to run to its end.
    Sequence::Create()
        .Append(Tweens::Scale(slot, 1.2f, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(slot, 1.f, 0.25f).SetEase(Ease::Linear))
        .OnComplete([&] { done = true; });
    Step(0.125f);
    EXPECT_NEAR(slot.LocalScale().x, 1.1f, 1e-4f);
    // Had the second tween read its start while the line was built, it would run from 1 to 1 and
    // the scale would be 1 here. Halfway from 1.2 back to 1 it is 1.1.
    Step(0.25f);  // 0.375: the second tween started from 1.2
    EXPECT_NEAR(slot.LocalScale().x, 1.1f, 1e-4f);
    EXPECT_FALSE(done);
    Step(0.125f);
    EXPECT_EQ(slot.LocalScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(done);
}

// One way of looping, with what the two-round line must show for it.
struct SequenceLoopCase {
    const char* name;
    LoopType type;
    // The value of x 0.75 s into the second round.
    float atTwoAndThreeQuarters;
    // How often the callback at the end of the line runs over both rounds.
    int callbacks;
    // GoogleTest finds this by argument lookup and prints the name of the case instead of its raw
    // bytes.
    friend void PrintTo(const SequenceLoopCase& c, std::ostream* os) { *os << c.name; }
};

class SequenceLoopTest : public SequenceTest, public ::testing::WithParamInterface<SequenceLoopCase> {};

// Up from 1 to 2, then down to 0, a second each; two rounds.
TEST_P(SequenceLoopTest, SecondRoundRewindsOrPlaysBackwards) {
    Transform& t = NewTransform({1, 0, 0});
    int callbacks = 0;
    Sequence line = Sequence::Create();
    line.Append(Tweens::MoveX(t, 2, 1.f).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(t, 0, 1.f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(2, GetParam().type);
    // A round lasts 2 s, so this is 0.5 s into the second one. Restart is back in the first tween,
    // halfway from 1 to 2, at 1.5. Yoyo stands at 1.5 on the line, halfway through the fall from 2
    // to 0, at 1.
    Step(0.5f, 5);  // 2.5 s: halfway through the first tween again, or back through the second
    EXPECT_NEAR(t.Position().x, GetParam().type == LoopType::Yoyo ? 1.f : 1.5f, 1e-4f);
    // Restart is three quarters of the way from 1 to 2, at 1.75. Yoyo has gone back to 1.25 on the
    // line, a quarter into the fall, at 2 - 0.5 = 1.5.
    Step(0.25f);
    EXPECT_NEAR(t.Position().x, GetParam().atTwoAndThreeQuarters, 1e-4f);
    // This reaches 4.25 s, past the 4 s of both rounds.
    Step(0.5f, 3);
    EXPECT_FALSE(line.IsActive());
    // Yoyo counts two as well, although its second round sets out from the very place where the
    // callback sits.
    EXPECT_EQ(callbacks, GetParam().callbacks);
}

// The lambda turns the case name into the test's suffix, which GoogleTest requires to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Loops, SequenceLoopTest,
                         ::testing::Values(SequenceLoopCase{"Restart", LoopType::Restart, 1.75f, 2},
                                           SequenceLoopCase{"Yoyo", LoopType::Yoyo, 1.5f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, KillingTheSequenceKillsWhatItHolds) {
    Transform& t = NewTransform();
    Tween first = Noted(Tweens::MoveX(t, 2, 1.f), "x");
    Tween second = Noted(Tweens::MoveY(t, 2, 1.f), "y");
    Sequence line = Sequence::Create();
    line.Append(first).Append(second).AppendCallback([this] { notes.push_back("callback"); });
    line.OnKill([this] { notes.push_back("line kill"); });
    Step(0.5f);
    // A tween on a line is the line's to control.
    first.Kill();
    first.Pause();
    // Still playing means that neither the Kill nor the Pause above had an effect on the held
    // tween.
    EXPECT_TRUE(first.IsPlaying());

    // A plain kill completes nothing: the held tweens are told in line order, then the line, and
    // the callback at the end is left out. The second tween gets its kill although the line never
    // reached it.
    line.Kill();
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(notes, (Notes{"x kill", "y kill", "line kill"}));
    // Two more seconds would have finished the whole line, so values that stay put show that
    // nothing still runs. x keeps the 1 it had at the kill.
    Step(0.5f, 4);
    EXPECT_NEAR(t.Position().x, 1.f, 1e-4f);
    EXPECT_EQ(t.Position().y, 0.f);
}

TEST_F(SequenceTest, KillCompleteRunsTheRestOfTheLine) {
    Transform& t = NewTransform();
    Sequence line = Sequence::Create();
    line.Append(Noted(Tweens::MoveX(t, 2, 1.f), "x"))
        .Append(Noted(Tweens::MoveY(t, 2, 1.f), "y"))
        .AppendCallback([this] { notes.push_back("callback"); })
        .OnComplete([this] { notes.push_back("line complete"); });
    Step(0.5f);
    // Completing from 0.5 s has to finish x and then play all of y, which has not started yet,
    // along with the callback.
    line.Kill(true);
    EXPECT_EQ(t.Position(), Vector3(2, 2, 0));
    // The kill notes come after the line's own completion. The parentheses around the braces keep
    // the macro from splitting the list at its commas.
    EXPECT_EQ(notes, (Notes{"x complete", "y complete", "callback", "line complete", "x kill", "y kill"}));
}

TEST_F(SequenceTest, ADestroyedTargetEndsItsTweenAndTheLineGoesOn) {
    Transform& doomed = NewTransform({}, "doomed");
    Transform& t = NewTransform();
    Sequence line = Sequence::Create();
    // Both tweens start at 0, but the second lasts 2 s and sets the length of the line, so the
    // line outlives the doomed one.
    line.Append(Noted(Tweens::MoveX(doomed, 2, 1.f), "doomed")).Join(Noted(Tweens::MoveX(t, 2, 2.f), "x"));
    Step(0.5f);
    // The tween is not told here; it finds its target gone in a later step.
    GameObject::Destroy(&doomed.gameObject());
    Step(0.5f);
    // The lost tween gets its kill but no completion, and x goes on undisturbed: 1 s of 2 is
    // halfway to 2.
    EXPECT_EQ(notes, Notes{"doomed kill"});
    EXPECT_NEAR(t.Position().x, 1.f, 1e-4f);
    Step(1.f);
    EXPECT_FALSE(line.IsActive());
    EXPECT_EQ(t.Position().x, 2.f);
}

TEST_F(SequenceTest, ACallbackThatKillsTheLineStopsIt) {
    Transform& t = NewTransform();
    Sequence line = Sequence::Create();
    line.Append(Tweens::MoveX(t, 2, 1.f))
        .AppendCallback([&] { line.Kill(); })
        .AppendCallback([this] { notes.push_back("after the kill"); })
        .Append(Tweens::MoveY(t, 2, 1.f));
    // One step spans the end of the first tween, both callbacks at 1 s and half of the last tween.
    // The kill must therefore take effect in the middle of a step, even for a callback at the same
    // time.
    Step(1.5f);
    EXPECT_FALSE(line.IsActive());
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(t.Position().y, 0.f);
}

TEST_F(SequenceTest, PrependIntervalDelaysEverything) {
    Transform& t = NewTransform();
    // The interval is put in front after the tween was placed, so the tween moves from 0 .. 1 to
    // 0.5 .. 1.5.
    Sequence::Create().Append(Tweens::MoveX(t, 2, 1.f).SetEase(Ease::Linear)).PrependInterval(0.5f);
    Step(0.5f);
    EXPECT_EQ(t.Position().x, 0.f);
    Step(0.5f);
    EXPECT_NEAR(t.Position().x, 1.f, 1e-4f);
}

TEST_F(SequenceTest, SequencesNestAndCallbackOnlyLinesEndAtOnce) {
    Transform& t = NewTransform();
    Sequence inner = Sequence::Create();
    inner.Append(Tweens::MoveX(t, 2, 1.f).SetEase(Ease::Linear));
    Sequence outer = Sequence::Create();
    outer.AppendInterval(1.f).Append(inner);
    bool called = false;
    Sequence::Create().AppendCallback([&] { called = true; });
    // The outer line is 0.5 s past its interval, so the inner one is halfway through its move.
    Step(1.5f);
    EXPECT_NEAR(t.Position().x, 1.f, 1e-4f);
    EXPECT_TRUE(called);
    // Only the outer line counts: the inner one is held by it, and the line with nothing but a
    // callback has ended.
    EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(SequenceTest, LinesThatCannotBeBuiltThrow) {
    Transform& t = NewTransform();
    Tween started = Tweens::MoveX(t, 2, 1.f);
    Sequence running = Sequence::Create();
    running.Append(Tweens::MoveY(t, 2, 1.f));
    Step(0.1f);
    // Created after the step, so this line has not started. Its cases then throw for their own
    // reason and not because the line is running.
    Sequence line = Sequence::Create();
    Tween onAnotherLine = Tweens::MoveZ(t, 2, 1.f);
    line.Append(onAnotherLine);

    // Wrapping the calls in functions puts off the throw until the loop runs them inside
    // EXPECT_THROW.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a started tween", [&] { Sequence::Create().Append(started); }},
        {"a tween already on a line", [&] { Sequence::Create().Join(onAnotherLine); }},
        {"the line itself", [&] { line.Insert(0, line); }},
        {"a change to a running line", [&] { running.AppendInterval(1); }},
        {"a callback on a running line", [&] { running.AppendCallback([] {}); }},
    };
    for (const auto& [what, add] : cases) EXPECT_THROW(add(), std::logic_error) << what;

    // An ended tween is skipped quietly.
    started.Kill();
    Sequence skipping = Sequence::Create();
    // Neither a killed tween nor an empty handle takes up room on the line, so its length stays 0.
    EXPECT_NO_THROW(skipping.Append(started).Append(Tween{}));
    EXPECT_EQ(skipping.Duration(), 0.f);
}

/*
 * Plays single animators by hand with Advance, without the system's Step, and checks state, shown
 * frame, parameters and journal after each piece of time. Most numbers follow from the fixture's
 * clips at 10 frames per second: the hero's attack lasts 0.4 s with its event at 0.3 s, and spin
 * loops every 0.4 s with events at 0, 0.1 and 0.25 s. Take empties the journal, so each check sees
 * just what fired since the last one. Several cases depend on the order within one update: events
 * that are due, then transitions, then the start of the new state.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/anim/AnimationFixture.h"
#include "tests/support/LogCapture.h"

namespace {
using Strings = std::vector<std::string>;

class AnimatorTest : public AnimationFixture {};

// The keyed attack moment (0.3 s of clip time) under the playback speeds the weapons set.
struct SpeedCase {
    float animatorSpeed;
    // Time passed to Advance, not clip time: 0.3 divided by the speed, so 0.75 gives 0.4.
    float expectedSeconds;
};

class AttackMomentTest : public AnimationFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AttackMomentTest, FiresAtItsClipTimeScaledByThePlaybackSpeed) {
    Animator& actor = MakeActor("actor");
    actor.SetSpeed(GetParam().animatorSpeed);
    ASSERT_TRUE(actor.Play("Attack"));
    const float step = 0.005f;
    float elapsed = 0;
    // The limit of 2 s ends the loop if the event never fires; the slowest case needs 0.6 s.
    while (Journal(actor).heard.empty() && elapsed < 2) {
        actor.Advance(step);
        elapsed += step;
    }
    // Half a step of tolerance admits one step only. At speed 2 the event must fire on the 30th
    // step, at 0.15 s; the 29th or 31st would be 0.005 s off and fail.
    EXPECT_NEAR(elapsed, GetParam().expectedSeconds, step / 2);
    EXPECT_EQ(Journal(actor).Take(), Strings{"AttackEvent"});
}

INSTANTIATE_TEST_SUITE_P(Speeds, AttackMomentTest,
                         ::testing::Values(SpeedCase{1.f, 0.3f}, SpeedCase{2.f, 0.15f}, SpeedCase{0.5f, 0.6f}, SpeedCase{0.75f, 0.4f}));

TEST_F(AnimatorTest, AttackEventUnderDoubleSpeedNotBeforeItsTime) {
    Animator& actor = MakeActor("actor");
    actor.SetSpeed(2);
    actor.Play("Attack");
    actor.Advance(0.05f);
    actor.Advance(0.05f);
    actor.Advance(0.045f);
    EXPECT_TRUE(Journal(actor).heard.empty()) << "0.145 s at speed 2 is 0.29 s of clip time";
    // Brings the clip to 0.30 s. An event lying on the end of an update's span belongs to that
    // update.
    actor.Advance(0.005f);
    EXPECT_EQ(Journal(actor).Take(), Strings{"AttackEvent"});
    // Reaches 0.4 s of clip time, the end of the clip, where a looping one would wrap and begin
    // again.
    actor.Advance(0.05f);
    EXPECT_TRUE(Journal(actor).heard.empty()) << "a non-looping clip fires its moment once";
}

TEST_F(AnimatorTest, LoopingEventsFireInOrderAcrossWrapsAndSeveralPerUpdate) {
    Animator& spinner = MakeActor("spinner");
    // The state starts: its moment at 0 is due with the first update.
    spinner.Advance(0.35f);
    // The fixture lists these events as B, Start, A, so the order heard comes from their times,
    // not from the file.
    EXPECT_EQ(Journal(spinner).Take(), (Strings{"Start", "A", "B"}));
    spinner.Advance(0.1f);  // 0.35 -> 0.45: wraps at 0.4
    EXPECT_EQ(Journal(spinner).Take(), Strings{"Start"});
    // One update covers more than two passes, and each pass has to give its events in turn. The
    // following B is due at 1.45, so the next update, ending at 1.44, stays silent.
    spinner.Advance(0.95f);  // 0.45 -> 1.4: moments at 0.5, 0.65, 0.8, 0.9, 1.05, 1.2, 1.3
    EXPECT_EQ(Journal(spinner).Take(), (Strings{"A", "B", "Start", "A", "B", "Start", "A"}));
    spinner.Advance(0.04f);  // 1.4 -> 1.44: nothing, and nothing twice
    EXPECT_TRUE(Journal(spinner).heard.empty());
    // Normalized time keeps counting whole passes instead of wrapping: 1.44 / 0.4 is 3.6, three
    // full passes and 0.6 of the fourth.
    EXPECT_NEAR(spinner.GetCurrentStateInfo().normalizedTime, 1.44f / 0.4f, 1e-4);
}

TEST_F(AnimatorTest, SmallStepsFireEachLoopedMomentExactlyOnce) {
    Animator& spinner = MakeActor("spinner");
    // The third B is due at 0.8 + 0.25 = 1.05 s and the fourth Start at 1.2 s, so 1.15 s holds
    // exactly three full sets.
    Run(spinner, 1.15f, 1.f / 60.f);  // almost three passes of 0.4 s, float steps that never land on a moment
    EXPECT_EQ(Journal(spinner).Take(), (Strings{"Start", "A", "B", "Start", "A", "B", "Start", "A", "B"}));
}

TEST_F(AnimatorTest, StateSpeedAndSpeedParameterScaleTime) {
    Animator& spinner = MakeActor("spinner");
    spinner.SetFloat("Spin", 0.5f);
    spinner.Advance(0.3f);  // 0.15 s of clip time
    EXPECT_EQ(Journal(spinner).Take(), (Strings{"Start", "A"}));
    spinner.SetFloat("Spin", 0);
    // However long the update, the clip stays at 0.15 s, which lies in the second frame (0.1 to
    // 0.2 s).
    spinner.Advance(10);
    EXPECT_TRUE(Journal(spinner).heard.empty()) << "speed parameter 0 holds the state";
    EXPECT_EQ(Shown(spinner), "hero/spin/1");
}

TEST_F(AnimatorTest, AttackTriggerPlaysTheAttackAndExitTimeReturnsToIdle) {
    Animator& actor = MakeActor("actor");
    actor.Advance(0.1f);
    EXPECT_EQ(StateName(actor), "Idle");
    EXPECT_EQ(Shown(actor), "hero/idle/1");

    actor.SetTrigger("Attack");
    // The update that takes the transition leaves Attack at clip time 0; its own 0.01 s does not
    // count towards the new state. The runs below therefore add up from zero: 0.25, 0.35, 0.39 and
    // finally 0.4 s.
    actor.Advance(0.01f);
    EXPECT_EQ(actor.GetCurrentStateInfo().shortNameHash, Animator::StringToHash("Attack"));
    // GetBool also reads triggers, which makes it the way to see whether one is still pending.
    EXPECT_FALSE(actor.GetBool("Attack")) << "the transition uses up its trigger";
    EXPECT_EQ(Shown(actor), "hero/attack/0");

    Run(actor, 0.25f);
    EXPECT_EQ(Shown(actor), "hero/attack/2");
    EXPECT_TRUE(Journal(actor).heard.empty());
    Run(actor, 0.1f);
    EXPECT_EQ(Journal(actor).Take(), Strings{"AttackEvent"});
    Run(actor, 0.04f);
    EXPECT_EQ(StateName(actor), "Attack");
    actor.Advance(0.01f);  // 0.4 s: the clip is over
    EXPECT_EQ(StateName(actor), "Idle");
    EXPECT_EQ(Shown(actor), "hero/idle/0");
    EXPECT_FLOAT_EQ(actor.GetCurrentStateInfo().normalizedTime, 0);
}

TEST_F(AnimatorTest, FloatConditionsMoveBetweenIdleAndWalk) {
    Animator& actor = MakeActor("actor");
    actor.SetFloat("Speed", 1);
    actor.Advance(0.01f);
    EXPECT_EQ(StateName(actor), "Walk");
    // A second update with the same speed shows that Walk holds and does not flip back.
    actor.Advance(0.01f);
    EXPECT_EQ(StateName(actor), "Walk");
    actor.SetFloat(Animator::StringToHash("Speed"), 0.2f);
    actor.Advance(0.01f);
    EXPECT_EQ(StateName(actor), "Idle");
}

TEST_F(AnimatorTest, AnyStateDieWinsOverOtherTransitionsAndDoesNotRestartItself) {
    Animator& actor = MakeActor("actor");
    actor.SetFloat("Speed", 1);
    actor.SetTrigger("Attack");
    // Conditions for walking, attacking and dying now all hold at once, so the order of testing
    // alone decides.
    actor.SetTrigger("Die");
    actor.Advance(0.01f);
    EXPECT_EQ(StateName(actor), "Die") << "any-state transitions are tested first";
    EXPECT_TRUE(actor.GetBool("Attack")) << "an unused trigger stays set";

    Run(actor, 0.3f);
    actor.SetTrigger("Die");
    // The death clip lasts 0.2 s. After 0.3 s the normalized time is 1.5, and this update makes it
    // 1.55; a restart would put it back near 0.
    actor.Advance(0.01f);
    EXPECT_EQ(StateName(actor), "Die");
    EXPECT_GT(actor.GetCurrentStateInfo().normalizedTime, 1.5f) << "Die does not go back to its start";
    EXPECT_EQ(Shown(actor), "hero/death/1") << "the last frame of a finished clip stays";
    EXPECT_TRUE(actor.GetBool("Die")) << "nothing used the second trigger";
    actor.ResetTrigger("Die");
    EXPECT_FALSE(actor.GetBool("Die"));
}

TEST_F(AnimatorTest, BoolAndIntConditionsAndAStateWithoutClip) {
    Animator& spinner = MakeActor("spinner");
    spinner.Advance(0.1f);
    const std::string frame = Shown(spinner);
    spinner.SetBool("Stop", true);
    spinner.Advance(0.01f);
    EXPECT_EQ(StateName(spinner), "Rest");
    spinner.Advance(0.5f);
    EXPECT_EQ(Shown(spinner), frame) << "a state without a clip leaves the picture alone";
    // A state without a clip reports a length of 1 s, so its normalized time is still defined.
    EXPECT_FLOAT_EQ(spinner.GetCurrentStateInfo().length, 1);
    spinner.SetBool("Stop", false);
    spinner.Advance(0.01f);
    EXPECT_EQ(StateName(spinner), "Spin");

    // Mode 1 must leave the state alone and 2 must move it, which shows that the value is compared
    // and not merely tested for being non-zero.
    spinner.SetInteger("Mode", 1);
    spinner.Advance(0.01f);
    EXPECT_EQ(StateName(spinner), "Spin");
    spinner.SetInteger("Mode", 2);
    spinner.Advance(0.01f);
    EXPECT_EQ(StateName(spinner), "Burst");
    EXPECT_FLOAT_EQ(spinner.GetCurrentStateInfo().speed, 2);
}

TEST_F(AnimatorTest, TimeZeroEventsFireWhenTheStateStarts) {
    Animator& spinner = MakeActor("spinner");
    spinner.SetBool("Stop", true);
    // The event at 0 is heard although the same update leaves the state: events come before
    // transitions.
    spinner.Advance(0.05f);  // Spin starts (its 0 moment), then goes to Rest
    EXPECT_EQ(Journal(spinner).Take(), Strings{"Start"});
    spinner.SetBool("Stop", false);
    spinner.Advance(0.05f);  // back in Spin by a transition: its start is heard at once
    EXPECT_EQ(Journal(spinner).Take(), Strings{"Start"});
    spinner.Advance(0.04f);
    EXPECT_TRUE(Journal(spinner).heard.empty());
    spinner.Play("Spin");
    EXPECT_TRUE(Journal(spinner).heard.empty()) << "after Play the start is heard with the next update";
    // An update of no length is enough to deliver the start event that Play left pending.
    spinner.Advance(0);
    EXPECT_EQ(Journal(spinner).Take(), Strings{"Start"});
}

TEST_F(AnimatorTest, ReceiverThatThrowsIsLoggedAndTheOthersStillHear) {
    LogCapture log;
    Animator& actor = MakeActor("actor");
    auto* second = actor.gameObject().AddComponent<EventJournal>();
    auto* disabled = actor.gameObject().AddComponent<EventJournal>();
    disabled->SetEnabled(false);
    // The journal notes the event before it calls onEvent, so the receiver that throws has still
    // recorded it.
    Journal(actor).onEvent = [](const AnimationEventData&) { throw std::runtime_error("receiver broke"); };
    actor.Play("Attack");
    Run(actor, 0.35f);
    EXPECT_EQ(Journal(actor).heard, Strings{"AttackEvent"});
    EXPECT_EQ(second->heard, Strings{"AttackEvent"});
    EXPECT_TRUE(disabled->heard.empty());
    EXPECT_TRUE(log.Has(LogType::Exception, "receiver broke"));
}

TEST_F(AnimatorTest, EventDataCarriesTheFunctionAndParameters) {
    Animator& actor = MakeActor("actor");
    AnimationEventData got;
    // Copies the data out, so it can be examined after the update has ended.
    Journal(actor).onEvent = [&](const AnimationEventData& e) { got = e; };
    actor.Play("Attack");
    Run(actor, 0.35f);
    EXPECT_EQ(got.functionName, "Event");
    EXPECT_EQ(got.stringParameter, "AttackEvent");
    // The time is the one keyed in the clip, not the moment of the update that delivered it.
    EXPECT_FLOAT_EQ(got.time, 0.3f);
}

TEST_F(AnimatorTest, ReceiverThatSwitchesStateStopsTheEventsOfTheStateItLeft) {
    Animator& spinner = MakeActor("spinner");
    Journal(spinner).onEvent = [&](const AnimationEventData& e) {
        // Changes the state from inside the event callback. The update runs to 0.35 s, so B at
        // 0.25 s was already due in it, yet must not be heard once Spin has been left.
        if (e.stringParameter == "A") spinner.Play("Rest");
    };
    spinner.Advance(0.35f);
    EXPECT_EQ(Journal(spinner).Take(), (Strings{"Start", "A"}));
    EXPECT_EQ(StateName(spinner), "Rest");
}

// The flag is both the setting under test and the expected fate of a trigger still pending when
// the object is disabled.
struct KeepCase {
    bool keep;
    const char* stateAfter;
    float speedAfter;
};

class KeepStateTest : public AnimationFixture, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepStateTest, DisablingResetsOrResumes) {
    Animator& actor = MakeActor("actor");
    actor.SetKeepAnimatorControllerStateOnDisable(GetParam().keep);
    actor.SetFloat("Speed", 1);
    actor.SetTrigger("Attack");
    actor.Advance(0.01f);
    // Puts the attack at 0.15 s, in its second frame, so that resuming and resetting show
    // different pictures.
    Run(actor, 0.15f);
    // No update follows, so the trigger is still unused when the object goes inactive.
    actor.SetTrigger("Die");
    // Has to be read before the object is disabled, as the reset case sets the time back to 0.
    const float before = actor.GetCurrentStateInfo().normalizedTime;

    actor.gameObject().SetActive(false);
    actor.gameObject().SetActive(true);

    EXPECT_EQ(StateName(actor), GetParam().stateAfter);
    EXPECT_FLOAT_EQ(actor.GetFloat("Speed"), GetParam().speedAfter);
    EXPECT_EQ(actor.GetBool("Die"), GetParam().keep);
    if (GetParam().keep) {
        EXPECT_FLOAT_EQ(actor.GetCurrentStateInfo().normalizedTime, before);
        EXPECT_EQ(Shown(actor), "hero/attack/1");
    } else {
        EXPECT_FLOAT_EQ(actor.GetCurrentStateInfo().normalizedTime, 0);
        EXPECT_EQ(Shown(actor), "hero/idle/0");
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, KeepStateTest,
                         ::testing::Values(KeepCase{true, "Attack", 1.f}, KeepCase{false, "Idle", 0.f}),
                         [](const auto& info) { return info.param.keep ? "Keep" : "Reset"; });

// The state hash the game asks for every frame is kept apart from the playback: it must follow
// every way the state changes.
TEST_F(AnimatorTest, CurrentStateHashFollowsTransitionsPlayDisablingAndANewController) {
    Animator& actor = MakeActor("actor");
    // Compares the separately kept hash with the one the playback reports, to catch the two
    // drifting apart.
    auto agrees = [&] { return actor.CurrentStateHash() == actor.GetCurrentStateInfo().shortNameHash; };
    EXPECT_EQ(actor.CurrentStateHash(), Animator::StringToHash("Idle"));
    actor.SetTrigger("Attack");
    actor.Advance(0.01f);
    EXPECT_EQ(actor.CurrentStateHash(), Animator::StringToHash("Attack"));
    // Longer than the 0.4 s attack, so the exit time is certain to have been passed.
    Run(actor, 0.5f);
    EXPECT_EQ(actor.CurrentStateHash(), Animator::StringToHash("Idle")) << "back through the exit time";
    actor.Play("Walk");
    EXPECT_EQ(actor.CurrentStateHash(), Animator::StringToHash("Walk"));
    EXPECT_TRUE(agrees());

    actor.gameObject().SetActive(false);
    // Read while the object is still inactive: the reset happens on disabling, not on the next
    // enabling.
    EXPECT_EQ(actor.CurrentStateHash(), Animator::StringToHash("Idle")) << "disabling without keeping the state resets it";
    actor.gameObject().SetActive(true);
    actor.SetKeepAnimatorControllerStateOnDisable(true);
    actor.Play("Walk");
    actor.gameObject().SetActive(false);
    actor.gameObject().SetActive(true);
    EXPECT_EQ(actor.CurrentStateHash(), Animator::StringToHash("Walk"));

    // Setting the controller it already has still restarts it, even with keeping the state
    // switched on.
    actor.SetController(actor.Controller());
    EXPECT_EQ(actor.CurrentStateHash(), Animator::StringToHash("Idle")) << "a controller starts from its default state";
    actor.SetController(nullptr);
    // Zero stands for having no state at all.
    EXPECT_EQ(actor.CurrentStateHash(), 0);
    EXPECT_TRUE(agrees());
}

TEST_F(AnimatorTest, HashesAreStableAndTellTheGameNamesApart) {
    const Strings names = {"Attack", "Speed", "Spawn", "Die", "Walk", "Idle", "AttackType", "Jump", "Rush", "Landing"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(Animator::StringToHash(names[i]), Animator::StringToHash(std::string(names[i])));
        // Starting at i + 1 compares each pair once and never a name with itself.
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_NE(Animator::StringToHash(names[i]), Animator::StringToHash(names[j])) << names[i] << " " << names[j];
    }
    // Pinned: the same name gives the same hash in every run and every build.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    // The pinned values are above the largest int, so the cast yields a negative number; callers
    // must not take a negative hash for an error.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreIgnoredWithOneWarning) {
    LogCapture log;
    Animator& actor = MakeActor("actor");
    actor.SetTrigger("Rush");
    actor.SetTrigger("Rush");
    actor.SetInteger("Speed", 3);
    EXPECT_FLOAT_EQ(actor.GetFloat("Speed"), 0);
    // Three wrong calls but two warnings: the repeated "Rush" is reported once and the mistyped
    // "Speed" once.
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
    EXPECT_TRUE(log.Has(LogType::Warning, "\"Speed\" is a float, not an int"));
    actor.Advance(0.01f);
    EXPECT_EQ(StateName(actor), "Idle");
}

TEST_F(AnimatorTest, PlayOfAnUnknownStateChangesNothing) {
    LogCapture log;
    Animator& actor = MakeActor("actor");
    actor.Play("Walk");
    // Play reports failure through its return value and leaves Walk running, rather than falling
    // back to the default state.
    EXPECT_FALSE(actor.Play("Fly"));
    EXPECT_EQ(StateName(actor), "Walk");
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

TEST_F(AnimatorTest, WithoutAControllerEverythingIsQuiet) {
    GameObject* object = GameObject::Create("bare");
    // Built by hand because MakeActor sets a controller. There is no renderer either, so Advance
    // has to cope without both.
    auto* animator = object->AddComponent<Animator>();
    animator->SetTrigger("Attack");
    animator->Advance(1);
    EXPECT_EQ(animator->GetCurrentStateInfo().shortNameHash, 0);
    EXPECT_EQ(animator->GetCurrentClip(), nullptr);
    EXPECT_TRUE(animator->AnimationClips().empty());
}
}  // namespace

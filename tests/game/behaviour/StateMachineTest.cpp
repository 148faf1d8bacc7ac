/*
 * Tests three kinds of state machine by letting their states write each call into a journal and
 * comparing its order. The first holds keyed states and decides on transitions by a timer; the
 * second asks its current state each frame whether to leave; the third owns one state at a time
 * and only enters and exits it. Machines are components on objects made under the engine fixture,
 * and Step moves time on. A state switch reaches the journal at once, while updates and timed
 * decisions need a Step, so many tests clear the journal just before the part they check.
 */
#include "game/behaviour/StateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/behaviour/FmsStateMachineBehaviour.h"
#include "game/behaviour/PersonMachine.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Journal = std::vector<std::string>;

// Writes "<name>.execute", "<name>.update", "<name>.finish" and "<name>.disable" as the machine
// drives it.
class JournalState : public State {
public:
    // Keeps a plain pointer to the journal, which must therefore outlive the state. The fixture's
    // journal is a member, so it is destroyed only after TearDown has run.
    JournalState(std::string name, Journal& journal) : _name(std::move(name)), _journal(&journal) {}
    void OnExecute() override { _journal->push_back(_name + ".execute"); }
    void OnUpdate() override { _journal->push_back(_name + ".update"); }
    void OnFinish() override { _journal->push_back(_name + ".finish"); }
    void OnDisable() override { _journal->push_back(_name + ".disable"); }

private:
    std::string _name;
    Journal* _journal;
};

// A machine with Idle and Walk journal states that counts its transition checks and its own
// per-frame hook; it enters no state by itself.
class CountingMachine : public StateMachine {
public:
    void Register(Journal& journal) {
        // Both states write into one journal, so the order of calls across two states can be
        // compared and not just the calls of one.
        AddState(StateEnum::Idle, std::make_unique<JournalState>("Idle", journal));
        AddState(StateEnum::Walk, std::make_unique<JournalState>("Walk", journal));
    }
    int transitions = 0;
    int frames = 0;

protected:
    // Counts without switching, so a machine stays in the state its test chose however often it
    // decides.
    void UpdateTransitions() override { ++transitions; }
    void OnUpdate(float /*dt*/) override { ++frames; }
};

class StateMachineTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        machine = GameObject::Create("machine")->AddComponent<CountingMachine>();
        // Registers the states but enters none; each test picks its own first state, and
        // AMachineWithoutStateIgnoresFrames relies on there being none.
        machine->Register(journal);
    }
    void TearDown() override {
        // The limit is static and outlives the test. The long-frame test raises it to 2 s, so it
        // is put back here, which also happens when an assertion ends that test early.
        Time::SetMaximumDeltaTime(1.f / 3.f);
        EngineFixture::TearDown();
    }
    // Dereferences without a check, so a state must have been set before this is called.
    State& Current() { return *machine->CurrentState(); }

    Journal journal;
    CountingMachine* machine = nullptr;
};

TEST_F(StateMachineTest, AnUnfinishedStateIsOnlyLeftWhenForced) {
    ASSERT_TRUE(machine->SetState(StateEnum::Idle, false));
    // Drops the entry that entering Idle wrote, so the journal shows only what the next switches
    // do.
    journal.clear();

    // Idle has not finished and the switch is not forced, so it is refused; key and journal must
    // both stay as they were.
    EXPECT_FALSE(machine->SetState(StateEnum::Walk, false));
    EXPECT_EQ(machine->StateKey(), StateEnum::Idle);
    EXPECT_TRUE(journal.empty());

    EXPECT_TRUE(machine->SetState(StateEnum::Walk, true));
    // The old state is left before the new one is entered, even when the switch is forced.
    EXPECT_EQ(journal, (Journal{"Idle.finish", "Walk.execute"}));
    EXPECT_EQ(machine->StateKey(), StateEnum::Walk);
    EXPECT_EQ(machine->LastStateKey(), StateEnum::Idle);
    EXPECT_EQ(Current().key, StateEnum::Walk);
    EXPECT_EQ(Current().machine, machine);

    // Once it has finished, a plain switch is enough.
    Current().Finish();
    EXPECT_TRUE(machine->SetState(StateEnum::Idle, false));
    EXPECT_EQ(machine->LastStateKey(), StateEnum::Walk);
    // Looks Walk up by key because Idle is the current state by now.
    EXPECT_FALSE(machine->GetState<JournalState>(StateEnum::Walk).finished) << "leaving a state clears its flag";
}

TEST_F(StateMachineTest, AnUnregisteredKeyChangesNothing) {
    machine->SetState(StateEnum::Idle, false);
    // With Idle finished, an unforced switch to a registered key would succeed, so the refusals
    // below can only come from the unknown key.
    Current().Finish();
    journal.clear();
    EXPECT_FALSE(machine->SetState(StateEnum::Rush, false));
    EXPECT_FALSE(machine->SetState(StateEnum::Rush, true));
    EXPECT_EQ(machine->StateKey(), StateEnum::Idle);
    // A refused switch must not use up the finished flag, or the next valid unforced switch would
    // be refused as well.
    EXPECT_TRUE(Current().finished);
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineTest, ReenteringTheSameKeyRunsExitThenEntryOnTheSameObject) {
    machine->SetState(StateEnum::Idle, false);
    // The address is kept to show below that the state is entered again and not replaced by a new
    // object.
    State* first = &Current();
    first->Finish();
    journal.clear();

    EXPECT_TRUE(machine->SetState(StateEnum::Idle, false));
    // The journal was cleared after Finish, so this Idle.finish was written by the switch, at the
    // moment the state was left.
    EXPECT_EQ(journal, (Journal{"Idle.finish", "Idle.execute"}));
    EXPECT_EQ(&Current(), first);
    EXPECT_FALSE(first->finished);
    // The last key is recorded even when it equals the new one.
    EXPECT_EQ(machine->LastStateKey(), StateEnum::Idle);
}

TEST_F(StateMachineTest, ParametersHaveDefaultsAndAreOverwritten) {
    EXPECT_FALSE(machine->HasParam(StateParam::IdleTime));
    // The default of 1 differs from the stored values 2.5 and 4, so each result shows whether the
    // default or the stored value came back.
    EXPECT_FLOAT_EQ(machine->GetParam<float>(StateParam::IdleTime, 1.f), 1.f);
    machine->AddParam(StateParam::IdleTime, 2.5f);
    EXPECT_TRUE(machine->HasParam(StateParam::IdleTime));
    EXPECT_FLOAT_EQ(machine->GetParam<float>(StateParam::IdleTime, 1.f), 2.5f);
    machine->AddParam(StateParam::IdleTime, 4.f);
    EXPECT_FLOAT_EQ(machine->GetParam<float>(StateParam::IdleTime, 1.f), 4.f);

    machine->AddParam(StateParam::FollowTarget, true);
    EXPECT_TRUE(machine->GetParam<bool>(StateParam::FollowTarget, false));
    EXPECT_TRUE(machine->GetParam<bool>(StateParam::AutoAim, true)) << "absent keys give the default";
    // A value of the wrong type is an error and does not fall back to the default as an absent key
    // does.
    EXPECT_THROW(machine->GetParam<bool>(StateParam::IdleTime, false), std::logic_error) << "a float read as a flag";
}

TEST_F(StateMachineTest, RegistrationMistakesAreRaised) {
    Journal other;
    // A second state under a taken key is refused and does not replace the first.
    EXPECT_THROW(machine->AddState(StateEnum::Idle, std::make_unique<JournalState>("Again", other)), std::invalid_argument);
    // Written as try and catch because the message is checked too. FAIL records a failure and
    // returns from the test without throwing, so the handler below cannot swallow it.
    try {
        machine->GetState<JournalState>(StateEnum::Attack);
        FAIL() << "an unregistered key must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "key not found");
    }
    EXPECT_NO_THROW(machine->GetState<JournalState>(StateEnum::Walk));
}

TEST_F(StateMachineTest, TransitionsAreDecidedAtMostOncePerFrameAndAtLeastPeriodApart) {
    machine->SetState(StateEnum::Idle, false);
    // The period is 0.3 s; frames of 0.25 s reach it on every second frame, because the
    // overshoot of the finishing frame is dropped.
    Step(6, 0.25f);
    // A decision on every second of six frames makes three, whether the first falls on frame 1 or
    // frame 2. Carrying the overshoot over would bring more: 1.5 s / 0.3 s = 5.
    EXPECT_EQ(machine->transitions, 3);

    // A long frame decides once, not three times.
    Time::SetMaximumDeltaTime(2);
    machine->transitions = 0;
    Step(1, 1.f);
    EXPECT_EQ(machine->transitions, 1);
}

// Machines made in one frame decide in different frames, each at most one period after its
// start and then every period, so that no frame pays for all of them. The phases come from the
// machines' slots in the object table, which earlier tests have left in any order.
TEST_F(StateMachineTest, MachinesMadeTogetherDecideInTurnsEachKeepingItsPeriod) {
    constexpr int Machines = 360;
    constexpr int Frames = 180;  // 3 s of 60 frames
    // The fixture's own machine is not part of the crowd and stays without a state, so it makes no
    // decisions.
    std::vector<CountingMachine*> crowd;
    for (int i = 0; i < Machines; ++i) {
        CountingMachine* m = GameObject::Create("crowd")->AddComponent<CountingMachine>();
        m->Register(journal);
        // A machine without a state ignores frames, so each one needs a state before its decisions
        // can be counted.
        m->SetState(StateEnum::Idle, false);
        crowd.push_back(m);
    }
    std::vector<std::vector<int>> decisions(Machines);
    std::vector<int> perFrame(Frames, 0);
    for (int frame = 0; frame < Frames; ++frame) {
        std::vector<int> before;
        // The counts are taken before the step and compared after it, which tells for each machine
        // in which frames it decided.
        for (CountingMachine* m : crowd) before.push_back(m->transitions);
        Step();
        for (int i = 0; i < Machines; ++i)
            if (crowd[static_cast<std::size_t>(i)]->transitions != before[static_cast<std::size_t>(i)]) {
                decisions[static_cast<std::size_t>(i)].push_back(frame);
                ++perFrame[static_cast<std::size_t>(frame)];
            }
    }
    const int period = 18;  // 0.3 s of 60 frames
    for (const std::vector<int>& frames : decisions) {
        // Stops the test here if a machine never decided, because the next line reads the first
        // element.
        ASSERT_FALSE(frames.empty());
        EXPECT_LT(frames[0], period) << "the first decision within one period";
        // The gap must be exact: decisions in frames 5, 23 and 41 pass, while 5, 23 and 42 fail.
        for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], period);
    }
    // 360 machines over the 18 frames of a period: 20 a frame, and never twice that.
    for (int frame = period; frame < Frames; ++frame) EXPECT_LT(perFrame[static_cast<std::size_t>(frame)], 40) << frame;
}

TEST_F(StateMachineTest, AMachineWithoutStateIgnoresFrames) {
    Step(10, 0.1f);
    EXPECT_EQ(machine->transitions, 0);
    EXPECT_EQ(machine->frames, 0);
    // One second has passed, more than three periods, yet the timer still shows a full period:
    // without a state it does not even count down.
    EXPECT_FLOAT_EQ(machine->TransitionsTimer().TimerValue(), StateMachine::TransitionPeriod);
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineTest, AFinishedStateStaysCurrentWithoutUpdates) {
    machine->SetState(StateEnum::Idle, false);
    Step();
    Current().Finish();
    journal.clear();
    Step(2);
    EXPECT_TRUE(journal.empty()) << "no OnUpdate for a finished state";
    // One frame before Finish and two after it make three.
    EXPECT_EQ(machine->frames, 3) << "the machine's own hook still runs";
    EXPECT_EQ(machine->StateKey(), StateEnum::Idle);
}

TEST_F(StateMachineTest, AFinishCallbackFiresOnceAndSurvivesAnInterruptedStay) {
    int calls = 0;
    ASSERT_TRUE(machine->SetStateWithCallback(StateEnum::Idle, [&] { ++calls; }, false));
    Current().Finish();
    // The state has already finished, so this second call must not fire the callback again.
    Current().Finish();
    EXPECT_EQ(calls, 1);

    // Left before it finished, a stay keeps its callback; it fires at the next Finish.
    ASSERT_TRUE(machine->SetStateWithCallback(StateEnum::Walk, [&] { calls += 10; }, false));
    // Walk has not finished, so leaving it takes force, and its callback stays pending.
    machine->SetState(StateEnum::Idle, true);
    EXPECT_EQ(calls, 1);
    // Idle must finish before the unforced switch back to Walk is accepted. Its own callback was
    // used up earlier and must not add another 1.
    machine->GetState<JournalState>(StateEnum::Idle).Finish();
    machine->SetState(StateEnum::Walk, false);
    Current().Finish();
    // 1 from Idle and 10 from Walk; the second stay in Walk was begun without a callback, so the
    // 10 comes from the interrupted one.
    EXPECT_EQ(calls, 11);

    EXPECT_FALSE(machine->SetStateWithCallback(StateEnum::Rush, [&] { calls += 100; }, true));
}

TEST_F(StateMachineTest, DisablingTheComponentTellsTheCurrentState) {
    machine->SetState(StateEnum::Walk, false);
    journal.clear();
    machine->SetEnabled(false);
    // The state is told of the disabling but not left: there is no Walk.finish.
    EXPECT_EQ(journal, (Journal{"Walk.disable"}));
}

// PersonMachine: states check their own exits every frame.

class JournalIState : public IState {
public:
    JournalIState(std::string name, Journal& journal) : _name(std::move(name)), _journal(&journal) {}
    void Enter() override { _journal->push_back(_name + ".enter"); }
    void Update() override { _journal->push_back(_name + ".update"); }
    void Exit() override { _journal->push_back(_name + ".exit"); }
    // Returns true when it has switched, and the machine then updates no state in that frame.
    bool Check() override {
        if (!switchTo) return false;
        switchTo();
        return true;
    }
    // Empty until a test sets it, and an empty function counts as false, so by default the state
    // stays.
    std::function<void()> switchTo;

private:
    std::string _name;
    Journal* _journal;
};

// Idle and Walk states; enters Idle when created.
class JournalPersonMachine : public PersonMachine {
public:
    void UpdateTargetPoint() override {}
    JournalIState* idle = nullptr;
    JournalIState* walk = nullptr;
    // Static because OnAwake needs it while AddComponent is still running, before a test holds a
    // pointer through which it could hand the journal over.
    static inline Journal* journal = nullptr;

protected:
    void OnAwake() override {
        auto idleState = std::make_unique<JournalIState>("Idle", *journal);
        auto walkState = std::make_unique<JournalIState>("Walk", *journal);
        // The plain pointers are taken before the moves below, which leave idleState and walkState
        // empty. The machine owns the states, so these pointers are valid only as long as it keeps
        // them.
        idle = idleState.get();
        walk = walkState.get();
        AddState(MMachine::Idle, std::move(idleState));
        AddState(MMachine::Walk, std::move(walkState));
        SetState(MMachine::Idle);
    }
};

class PersonMachineTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must come before AddComponent, whose OnAwake dereferences the journal.
        JournalPersonMachine::journal = &journal;
        machine = GameObject::Create("brain")->AddComponent<JournalPersonMachine>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Cleared only after the base teardown, so the pointer is still valid while the engine
        // takes its objects down.
        JournalPersonMachine::journal = nullptr;
    }
    Journal journal;
    JournalPersonMachine* machine = nullptr;
};

TEST_F(PersonMachineTest, AStateThatSwitchesInItsCheckGetsNoUpdateThatFrame) {
    // No Step has run yet: creating the component is enough to enter Idle.
    EXPECT_EQ(journal, (Journal{"Idle.enter"}));
    EXPECT_EQ(machine->StateKey(), MMachine::Idle);
    Step();
    EXPECT_EQ(journal.back(), "Idle.update");

    journal.clear();
    machine->idle->switchTo = [this] { machine->SetState(MMachine::Walk); };
    Step();
    // The check comes before the update, and after a switch neither Idle nor Walk is updated; Walk
    // gets its first update in the next Step.
    EXPECT_EQ(journal, (Journal{"Idle.exit", "Walk.enter"}));
    EXPECT_EQ(machine->StateKey(), MMachine::Walk);
    Step();
    EXPECT_EQ(journal.back(), "Walk.update");
}

TEST_F(PersonMachineTest, AnUnknownKeyIsLoggedAndKeepsTheState) {
    // Has to exist before the bad switch so that it catches the warning.
    LogCapture log;
    journal.clear();
    machine->SetState(MMachine::RunAway);
    // The message carries the key as a number and the name the object got in SetUp.
    EXPECT_TRUE(log.Has(LogType::Warning, "Invalid state key 4 brain"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine->StateKey(), MMachine::Idle);
    EXPECT_EQ(machine->Machine().CurrentState(), machine->idle);
    // A duplicate key throws, unlike an unknown key in SetState, which only warns.
    EXPECT_THROW(machine->AddState(MMachine::Idle, std::make_unique<JournalIState>("Again", journal)),
                 std::invalid_argument);
}

// The minimal machine.

class JournalFmsState : public FMS::FMSState {
public:
    JournalFmsState(std::string name, Journal& journal) : _name(std::move(name)), _journal(&journal) {}
    void OnEnter() override { _journal->push_back(_name + ".enter"); }
    void OnUpdate() override { _journal->push_back(_name + ".update"); }
    void OnExit() override { _journal->push_back(_name + ".exit"); }

private:
    std::string _name;
    Journal* _journal;
};

TEST_F(StateMachineTest, TheMinimalMachineExitsTheOldStateBeforeEnteringTheNew) {
    auto* fms = GameObject::Create("fms")->AddComponent<FMS::StateMachineBehaviour>();
    Journal fmsJournal;
    // This machine has no keys: it takes ownership of the state passed in and enters it at once.
    fms->SetState(std::make_unique<JournalFmsState>("A", fmsJournal));
    fms->SetState(std::make_unique<JournalFmsState>("B", fmsJournal));
    Step(3);
    EXPECT_EQ(fmsJournal, (Journal{"A.enter", "A.exit", "B.enter"})) << "it never updates its state itself";
    // A null state exits B and enters nothing. B has thus had its exit before the local journal it
    // writes to goes out of scope.
    fms->SetState(nullptr);
    EXPECT_EQ(fmsJournal.back(), "B.exit");
    EXPECT_EQ(fms->CurrentState(), nullptr);
}

}  // namespace

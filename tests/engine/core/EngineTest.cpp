/*
 * Drives an Engine frame by frame and checks what a frame runs and in which order, and what
 * start-up, loss of focus and shutdown do to the shared state behind Scene, Prefs, Time and
 * Random. Probe components write the messages they receive to a journal; a test takes the lines of
 * its set-up first and then compares those that follow. Step is given a number of frames and their
 * length in seconds, from which the number of fixed steps follows.
 */
#include "engine/core/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "tests/engine/support/EngineFixture.h"

using ::testing::ElementsAre;

class EngineTest : public EngineFixture {};

TEST_F(EngineTest, AFrameRunsItsPhasesInOrder) {
    // The same journal the probes write to, so the lines of the engine's phases and of the
    // components fall into one sequence.
    std::vector<std::string>& lines = *Probe::journal;
    engine->onInput.Add([&] { lines.push_back("input"); });
    engine->onFixedStep.Add([&] { lines.push_back("fixed step"); });
    engine->onAfterRoutines.Add([&] { lines.push_back("after routines"); });
    engine->onDraw.Add([&] { lines.push_back("draw"); });
    GameObject* object = GameObject::Create("order");
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Probe>("d");
    Ref<GameObject> doomedRef(doomed);
    // Stays false for the first frame, so that both objects have started before one of them is
    // destroyed.
    bool destroy = false;
    Probe* probe = object->AddComponent<Probe>("p", Probe::Actions{{"Update", [&](Probe&) {
                                                    if (destroy) GameObject::Destroy(doomedRef.Get());
                                                }}});
    struct Loop {
        // A static function rather than a capturing lambda: the coroutine frame keeps its
        // parameters, whereas the captures of a temporary lambda would be gone when the routine
        // resumes.
        static Routine Run(std::vector<std::string>& lines) {
            for (;;) {
                co_await WaitForFrame{};
                lines.push_back("routine");
            }
        }
    };
    probe->StartRoutine(Loop::Run(lines));
    Step(1, Time::FixedDeltaTime());  // everything starts
    journal.Take();

    destroy = true;
    Step(1, Time::FixedDeltaTime());  // one fixed step exactly; the doomed object has no late update
    // Destroying the object from p.Update stops its later messages in the same frame, so there is
    // no d.LateUpdate, but its OnDisable and OnDestroy come only after the draw.
    EXPECT_THAT(journal.Take(),
                ElementsAre("input", "d.FixedUpdate", "p.FixedUpdate", "fixed step", "d.Update", "p.Update", "routine",
                            "after routines", "p.LateUpdate", "draw", "d.OnDisable", "d.OnDestroy"));
}

TEST_F(EngineTest, ANewComponentStartsBeforeItsFirstUpdateAndFixedUpdate) {
    Probe* probe = GameObject::Create()->AddComponent<Probe>("p");
    journal.Take();
    Step(1, 0.05f);  // two fixed steps, before the component has started
    // The first frame used 0.04 of its 0.05 seconds for two steps. The 0.01 left over and these
    // 0.02 make one more step, with 0.01 left again, so a single p.FixedUpdate is expected.
    Step(1, 0.02f);
    EXPECT_THAT(journal.Take(), ElementsAre("p.Start", "p.Update", "p.LateUpdate", "p.FixedUpdate", "p.Update", "p.LateUpdate"));
    EXPECT_EQ(probe->counts["Start"], 1);
}

// One run of equal frames. The expected steps are frames times the frame length, cut to the
// maximum, times the scale, times 50, rounded down: HalfSpeed gives 120 / 60 * 0.5 * 50 = 50.
struct FixedCase {
    const char* name;
    int frames;
    float frameSeconds;
    float timeScale;
    int expectedSteps;
};
// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of
// FixedCase; without it a failing case would be printed as raw bytes.
void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }

class EngineFixedStepTest : public EngineFixture, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(EngineFixedStepTest, CountsFiftyStepsPerSecondOfScaledTime) {
    const FixedCase& c = GetParam();
    int steps = 0, updates = 0;
    float deltaInStep = 0;
    engine->onFixedStep.Add([&] {
        ++steps;
        // Within a fixed step DeltaTime reads as the fixed length; after the frame it is the
        // scaled frame length again, as the last check of this test expects.
        deltaInStep = Time::DeltaTime();
    });
    Probe* probe = GameObject::Create()->AddComponent<Probe>("p", Probe::Actions{{"Update", [&](Probe&) { ++updates; }}});
    Time::SetTimeScale(c.timeScale);
    Step(c.frames, c.frameSeconds);
    EXPECT_EQ(steps, c.expectedSteps);
    EXPECT_EQ(updates, c.frames);
    // Components run the same steps, except those of the first frame, before they started.
    EXPECT_LE(probe->counts["FixedUpdate"], steps);
    // A frame cut to a third of a second holds at most 16.67 steps of 0.02 seconds, so in these
    // cases a probe that has not started misses fewer than 17.
    EXPECT_GE(probe->counts["FixedUpdate"], steps - 17);
    if (steps > 0) {
        EXPECT_FLOAT_EQ(deltaInStep, Time::FixedDeltaTime());
    }
    EXPECT_FALSE(Time::InFixedStep());
    EXPECT_FLOAT_EQ(Time::DeltaTime(), std::min(c.frameSeconds, Time::MaximumDeltaTime()) * c.timeScale);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineFixedStepTest,
                         ::testing::Values(FixedCase{"OneSecondAt60", 60, 1.f / 60.f, 1, 50},
                                           FixedCase{"TenSecondsAt60", 600, 1.f / 60.f, 1, 500},
                                           FixedCase{"OneMinuteAt60", 3600, 1.f / 60.f, 1, 3000},
                                           FixedCase{"OneSecondAt144", 144, 1.f / 144.f, 1, 50},
                                           FixedCase{"HalfSpeed", 120, 1.f / 60.f, 0.5f, 50},
                                           FixedCase{"DoubleSpeed", 30, 1.f / 60.f, 2, 50},
                                           FixedCase{"Paused", 600, 1.f / 60.f, 0, 0},
                                           // A stall counts as a third of a second.
                                           FixedCase{"OneLongFrame", 1, 2.f, 1, 16},
                                           FixedCase{"ThreeLongFrames", 3, 1.f, 1, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, AThrowingPhaseIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    Probe* probe = GameObject::Create()->AddComponent<Probe>("p");
    int draws = 0;
    int contacts = 0;
    engine->onFixedStep.Add([] { throw std::runtime_error("physics broke"); });
    engine->onFixedStep.Add([&] { ++contacts; });  // the next layer of the same phase still runs
    engine->onDraw.Add([&] { ++draws; });
    // Each frame of 0.02 seconds holds one fixed step, so three contacts mean that the second
    // handler ran every time after the first had thrown.
    Step(3, 0.02f);
    EXPECT_EQ(probe->counts["Update"], 3);
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(contacts, 3);
    EXPECT_TRUE(log.Has(LogType::Exception, "physics broke"));
}

TEST_F(EngineTest, SetsUpTheSharedStateForItsRun) {
    EXPECT_EQ(Engine::Current(), engine.get());
    EXPECT_EQ(&Scene::Active(), &GetScene());
    EXPECT_EQ(&Prefs::Store(), &engine->Preferences());
    EXPECT_EQ(engine->Seed(), 1234u);
    EXPECT_EQ(engine->DataPath(), std::filesystem::absolute(folder.Path()));
    EXPECT_EQ(Time::FrameCount(), 0);
    Step(5);
    EXPECT_EQ(Time::FrameCount(), 5);
}

TEST_F(EngineTest, TheSameSeedGivesTheSameNumbers) {
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    // The first engine has to end before its successor is made. The new one gets the fixture's
    // seed, 1234, and both series are drawn from a fresh engine, so they can be compared number by
    // number.
    engine.reset();
    EngineOptions options;
    options.seed = 1234;
    options.dataDir = folder.Path();
    engine = std::make_unique<Engine>(options);
    std::vector<int> second;
    for (int i = 0; i < 20; ++i) second.push_back(Random::Range(0, 1000));
    EXPECT_EQ(first, second);
}

TEST_F(EngineTest, FocusLossReachesComponentsAndSavesThePreferences) {
    GameObject::Create()->AddComponent<Probe>("p");
    journal.Take();
    Prefs::SetInt("coins", 12);
    engine->SetFocus(false);
    EXPECT_THAT(journal.Take(), ElementsAre("p.FocusLost"));
    // A second store reads the file itself, which proves that the value reached the disk and not
    // just the engine's memory.
    PreferencesStore reread(folder / "preferences.json");
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetInt("coins"), 12);
    engine->SetFocus(true);
    engine->SetPaused(true);
    EXPECT_THAT(journal.Take(), ElementsAre("p.Focus", "p.Pause"));
}

// Quitting is the last loss of focus, so what the game keeps then is kept on quit too.
TEST_F(EngineTest, ShutdownLosesTheFocusDestroysEverythingSavesAndStopsStepping) {
    GameObject* parent = GameObject::Create("parent");
    // The probe sits on a child, so the messages below also show that focus loss and destruction
    // reach objects under a root.
    GameObject::Create("child", &parent->transform())->AddComponent<Probe>("c");
    Step();
    journal.Take();
    Prefs::SetString("name", "Ada");
    engine->Shutdown();
    EXPECT_THAT(journal.Take(), ElementsAre("c.FocusLost", "c.OnDisable", "c.OnDestroy"));
    EXPECT_EQ(GetScene().ObjectCount(), 0u);
    EXPECT_TRUE(Files::Exists(folder / "preferences.json"));
    // A repeated shutdown must do no harm, and frames stepped after it must not advance the frame
    // count.
    engine->Shutdown();
    const int frames = Time::FrameCount();
    Step(3);
    EXPECT_EQ(Time::FrameCount(), frames);
}

// A start that failed keeps what the player has stored: no focus loss that would save, no
// preferences written.
TEST_F(EngineTest, ShutdownAfterKeepStoredFilesNeitherLosesTheFocusNorSaves) {
    GameObject::Create("object")->AddComponent<Probe>("c");
    Step();
    journal.Take();
    // Leaves an unsaved change behind, so that a save during shutdown would have something to
    // write.
    Prefs::SetString("name", "Ada");
    engine->KeepStoredFiles();
    engine->Shutdown();
    EXPECT_THAT(journal.Take(), ElementsAre("c.OnDisable", "c.OnDestroy"));
    EXPECT_FALSE(Files::Exists(folder / "preferences.json"));
}

TEST_F(EngineTest, LoadsThePreferencesOfItsDataFolder) {
    Prefs::SetFloat("volume", 0.25f);
    engine.reset();  // saves on the way out
    EngineOptions options;
    options.seed = 1;
    options.dataDir = folder.Path();
    engine = std::make_unique<Engine>(options);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.25f);
}

TEST_F(EngineTest, ANestedEngineRestoresTheOuterOneWhenItEnds) {
    // Declared outside the block so that the folder still exists when the nested engine saves its
    // preferences on the way out.
    TempFolder inner;
    Prefs::SetInt("outer", 1);
    {
        EngineOptions options;
        options.seed = 2;
        options.dataDir = inner.Path();
        Engine nested(options);
        EXPECT_EQ(Engine::Current(), &nested);
        EXPECT_FALSE(Prefs::HasKey("outer"));
    }
    EXPECT_EQ(Engine::Current(), engine.get());
    EXPECT_EQ(&Scene::Active(), &GetScene());
    EXPECT_EQ(Prefs::GetInt("outer"), 1);
}

/*
 * Loads registered scenes through the engine's SceneManager and watches, frame by frame, when the
 * old scene gives way to the new one. SetUp registers the scenes as lists of build steps, and each
 * test then requests a load, advances with Step and reads the outcome from object lookups and the
 * probe journal. Direct loads, staged asynchronous loads with sleeping or awake objects, a direct
 * load that overrides a staged one and a failing build step are covered. A request alone changes
 * nothing visible, so a Step has to come between it and its checks.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/support/EngineFixture.h"

namespace {
class SceneManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Indices follow the order of registration: Menu becomes 0, which several tests pass as a
        // plain number, and Level becomes 1.
        SceneManager& scenes = engine->Scenes();
        // "Menu" has one object; "Level" has three, each built by its own step.
        scenes.Register("Menu", [](SceneBuilder& b) {
            // Each step gets the transform its objects must hang under, so a load can keep them
            // apart from the running scene until the switch.
            b.AddStep([](Transform* root) { GameObject::Create("MenuRoot", root)->AddComponent<Probe>("menu"); });
        });
        scenes.Register("Level", [](SceneBuilder& b) {
            for (const char* name : {"A", "B", "C"})
                b.AddStep([name](Transform* root) { GameObject::Create(name, root)->AddComponent<Probe>(name); });
        });
    }
    // Looks in the active scene. Find passes over inactive objects, so false can also mean that
    // the object exists but is switched off.
    bool Has(const char* name) { return GetScene().Find(name) != nullptr; }
};

TEST_F(SceneManagerTest, ADirectLoadReplacesTheSceneAtTheEndOfTheFrame) {
    SceneManager& scenes = engine->Scenes();
    GameObject* kept = GameObject::Create("Kept");
    scenes.DontDestroyOnLoad(*kept);
    GameObject::Create("Dropped");
    scenes.LoadScene(scenes.IndexOf("Menu"));
    EXPECT_TRUE(Has("Dropped"));  // nothing happens before the frame ends
    Step();
    EXPECT_FALSE(Has("Dropped"));
    EXPECT_TRUE(Has("Kept"));
    EXPECT_TRUE(Has("MenuRoot"));
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
    // Only indices 0 and 1 are registered. A bad index throws at the call itself and not later, at
    // the end of a frame.
    EXPECT_THROW(scenes.LoadScene(7), std::out_of_range);
}

TEST_F(SceneManagerTest, AnAsynchronousLoadBuildsStepByStepAndSwitchesWhenAllowed) {
    SceneManager& scenes = engine->Scenes();
    scenes.LoadScene(0);
    Step();
    journal.Take();
    auto operation = scenes.LoadSceneAsync(scenes.IndexOf("Level"));
    operation->SetAllowSceneActivation(false);
    int completed = 0;
    operation->completed.Add([&] { ++completed; });
    std::vector<float> progress;
    // One build step runs per frame, and the three steps share 0.9 of the progress: 0.3, 0.6, 0.9.
    // The last tenth comes only with the switch.
    for (int i = 0; i < 3; ++i) {
        Step();
        progress.push_back(operation->Progress());
    }
    EXPECT_NEAR(progress[0], 0.3f, 1e-5f);
    EXPECT_NEAR(progress[2], 0.9f, 1e-5f);
    // Built but held back: the old scene still runs and the new objects have not woken.
    EXPECT_TRUE(Has("MenuRoot"));
    EXPECT_FALSE(Has("A"));
    const auto during = journal.TakeWithout("FixedUpdate");
    EXPECT_EQ(std::count(during.begin(), during.end(), "menu.Update"), 3);
    // However many frames pass, a finished build stays unswitched while activation is not allowed.
    Step(5);
    EXPECT_FALSE(operation->IsDone());
    operation->SetAllowSceneActivation(true);
    // Cleared just before the switching frame, so A.Awake and menu.OnDestroy below must both come
    // from that one Step.
    journal.Take();
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Has("MenuRoot"));
    for (const char* name : {"A", "B", "C"}) EXPECT_TRUE(Has(name)) << name;
    const auto lines = journal.TakeWithout("FixedUpdate");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "A.Awake"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "menu.OnDestroy"), lines.end());
}

TEST_F(SceneManagerTest, AnAwakeStagingWakesEachStepAndStartsNothingBeforeTheSwitch) {
    SceneManager& scenes = engine->Scenes();
    scenes.LoadScene(0);
    Step();
    journal.Take();
    auto operation = scenes.LoadSceneAsync(scenes.IndexOf("Level"), StagedObjects::Awake);
    Step();
    // The first step's object woke as it was built, and a later step can find it.
    EXPECT_TRUE(Has("Loading Level/A"));
    const auto first = journal.TakeWithout("FixedUpdate");
    EXPECT_NE(std::find(first.begin(), first.end(), "A.Awake"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "A.OnEnable"), first.end());
    // These frames cover the steps for B and C and the switch itself.
    Step(3);
    // Built and awake, but not started: the old scene alone runs until the switch.
    const auto during = journal.TakeWithout("FixedUpdate");
    // rfind with position 0 can match only at the very start, so it is a prefix test. A line such
    // as "A.Start" fails all three conditions.
    for (const auto& line : during) EXPECT_EQ(line.rfind("menu.", 0) == 0 || line.ends_with(".Awake") || line.ends_with(".OnEnable"), true) << line;
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(Has("MenuRoot"));
    Step();
    const auto after = journal.TakeWithout("FixedUpdate");
    for (const char* line : {"A.Start", "B.Start", "C.Start", "A.Update"}) EXPECT_NE(std::find(after.begin(), after.end(), line), after.end()) << line;
    // No component woke twice when it moved out of the staging.
    EXPECT_EQ(std::find(after.begin(), after.end(), "A.Awake"), after.end());
    // The hold on starts must end with the switch, or nothing created later would start.
    EXPECT_FALSE(GetScene().StartsHeld());
}

TEST_F(SceneManagerTest, ADirectLoadOverAnAwakeStagingLetsTheNewSceneStart) {
    SceneManager& scenes = engine->Scenes();
    scenes.LoadScene(0);
    Step();
    scenes.LoadSceneAsync(scenes.IndexOf("Level"), StagedObjects::Awake);
    Step();
    // Arrives when only A is built. The direct load must discard the staging and also lift its
    // hold on starts.
    scenes.LoadScene(0);
    journal.Take();
    // The first frame carries out the load, and the second gives the new Menu probe a frame to
    // start in.
    Step(2);
    EXPECT_FALSE(GetScene().StartsHeld());
    const auto lines = journal.TakeWithout("FixedUpdate");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "menu.Start"), lines.end());
    EXPECT_FALSE(Has("A"));
}

// The exception must end in the log and not escape from Step, or the test would stop at the first
// Step after the load.
TEST_F(SceneManagerTest, AFailingBuildStepIsLoggedAndTheFrameGoesOn) {
    SceneManager& scenes = engine->Scenes();
    const int broken = scenes.Register("Broken", [](SceneBuilder& b) {
        b.AddStep([](Transform*) { throw std::runtime_error("no such template"); });
    });
    LogCapture log;
    scenes.LoadScene(broken);
    Step();
    Step();
    EXPECT_TRUE(log.Has(LogType::Exception, "no such template"));
    // Scene names are unique: SetUp has already taken "Menu", so registering it again throws.
    EXPECT_THROW(scenes.Register("Menu", [](SceneBuilder&) {}), std::invalid_argument);
}
}  // namespace

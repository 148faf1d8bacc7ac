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
        SceneManager& scenes = engine->Scenes();
        // "Menu" has one object; "Level" has three, each built by its own step.
        scenes.Register("Menu", [](SceneBuilder& b) {
            b.AddStep([](Transform* root) { GameObject::Create("MenuRoot", root)->AddComponent<Probe>("menu"); });
        });
        scenes.Register("Level", [](SceneBuilder& b) {
            for (const char* name : {"A", "B", "C"})
                b.AddStep([name](Transform* root) { GameObject::Create(name, root)->AddComponent<Probe>(name); });
        });
    }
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
    Step(5);
    EXPECT_FALSE(operation->IsDone());
    operation->SetAllowSceneActivation(true);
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
    EXPECT_THROW(scenes.Register("Menu", [](SceneBuilder&) {}), std::invalid_argument);
}
}  // namespace

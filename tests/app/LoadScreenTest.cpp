#include "game/ui/loading/LoadScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/control/PlayerController.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "game/levels/LevelTool.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/loading/ReloadScene.h"
#include "game/ui/windows/UIEventListener.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {
TEST(LoadScreenBar, ShowsTheProgressOverNineTenths) {
    struct Case {
        float progress, bar;
    };
    for (const Case c : {Case{0, 0}, Case{0.45f, 0.5f}, Case{0.9f, 1}, Case{1, 1}, Case{-0.1f, 0}})
        EXPECT_NEAR(LoadScreen::BarValue(c.progress), c.bar, 1e-6f) << c.progress;
}

// What the game scene's build has put in place at one frame of the load screen.
struct Snapshot {
    float bar = 0;
    bool services = false;  // the window manager is registered
    bool hud = false;
    bool windows = false;  // the inventory window is registered
    bool level = false;
};

class LoadScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
        AppOptions options;
        options.headless = true;
        options.dataDir = folder.Path().string();
        session = std::make_unique<GameSession>(options, GameSession::Start::ThroughLoadScreen);
    }
    void TearDown() override {
        session->Shutdown();
        session.reset();
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
    }
    static LoadScreen* Screen() { return Scene::Active().FindObjectOfType<LoadScreen>(); }
    static Snapshot Take() {
        Snapshot s;
        if (LoadScreen* screen = Screen()) s.bar = screen->Bar()->Value();
        const UIEventListener* windows = ToolBox::TryGet<UIEventListener>();
        s.services = windows != nullptr;
        s.hud = Scene::Active().FindObjectOfType<HUD>() != nullptr;
        s.windows = windows && windows->GetWindow(WindowId::InventoryWindow) != nullptr;
        const LevelTool* levels = ToolBox::TryGet<LevelTool>();
        s.level = levels && levels->CurrentLevelObject();
        return s;
    }
    // What each frame of the load screen drew, until the game scene is in place.
    std::vector<Snapshot> Load() {
        std::vector<Snapshot> frames;
        const CallbackId id = session->GetEngine().onDraw.Add([&frames] {
            if (Screen()) frames.push_back(Take());
        });
        for (int i = 0; i < 30 && !session->GameReady(); ++i) session->StepFrames(1);
        session->GetEngine().onDraw.Remove(id);
        return frames;
    }
    // The bar only grows, from 0 to full, and each part appears at its own step.
    static void ExpectBuiltInSteps(const std::vector<Snapshot>& frames) {
        ASSERT_GE(frames.size(), 5u);
        EXPECT_FLOAT_EQ(frames.front().bar, 0);
        EXPECT_FLOAT_EQ(frames.back().bar, 1);
        for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i].bar, frames[i - 1].bar) << i;
        // Every step moves the bar: the services come before the HUD, the HUD before the windows,
        // the windows before the level; the bar is below full until the level is built.
        auto firstWith = [&](auto has) {
            for (std::size_t i = 0; i < frames.size(); ++i)
                if (has(frames[i])) return static_cast<int>(i);
            return -1;
        };
        const int services = firstWith([](const Snapshot& s) { return s.services; });
        const int hud = firstWith([](const Snapshot& s) { return s.hud; });
        const int windows = firstWith([](const Snapshot& s) { return s.windows; });
        const int level = firstWith([](const Snapshot& s) { return s.level; });
        ASSERT_GE(services, 0);
        EXPECT_LT(services, hud);
        EXPECT_LT(hud, windows);
        EXPECT_LT(windows, level);
        for (int i = 0; i < level; ++i) EXPECT_LT(frames[static_cast<std::size_t>(i)].bar, 1) << i;
        EXPECT_LT(frames[static_cast<std::size_t>(services)].bar, frames[static_cast<std::size_t>(level)].bar);
    }

    TempFolder folder;
    LogCapture quiet;
    std::unique_ptr<GameSession> session;
};

TEST_F(LoadScreenTest, TheBarFollowsTheGameScenesBuildUntilTheGameReplacesIt) {
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(session->GameReady());
    ExpectBuiltInSteps(Load());
    ASSERT_TRUE(session->GameReady());
    EXPECT_EQ(Screen(), nullptr);
    // The game runs as after a direct start: the hero is born once the scene has started.
    session->StepFrames(2);
    ASSERT_NE(PlayerController::Instance(), nullptr);
    EXPECT_NE(PlayerController::Instance()->Person(), nullptr);
}

TEST_F(LoadScreenTest, ARestartGoesThroughTheLoadScreenWithNewServices) {
    Load();
    session->StepFrames(2);
    const UIEventListener* before = ToolBox::TryGet<UIEventListener>();
    ASSERT_NE(before, nullptr);
    ReloadScene::StaticReload();
    session->StepFrames(1);
    EXPECT_FALSE(session->GameReady());
    ASSERT_NE(Screen(), nullptr);
    ExpectBuiltInSteps(Load());
    session->StepFrames(2);
    ASSERT_NE(PlayerController::Instance(), nullptr);
    EXPECT_NE(PlayerController::Instance()->Person(), nullptr);
    EXPECT_NO_THROW(session->ThrowIfTheGameCannotStart());
    EXPECT_NE(ToolBox::TryGet<UIEventListener>()->GetWindow(WindowId::InventoryWindow), nullptr);
}
}  // namespace

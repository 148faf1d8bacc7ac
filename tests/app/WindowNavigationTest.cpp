// The game's windows and the minimap driven by keys alone, in the real game scene.

#include <gtest/gtest.h>

#include <string>

#include "app/ObjectPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/CameraFollow.h"
#include "engine/ui/Button.h"
#include "game/control/MainCamera.h"
#include "game/control/TargetPlayerTool.h"
#include "game/settings/Settings.h"
#include "game/ui/crafting/ItemSlotUI.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/minimap/Minimap.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/ui/windows/WindowKeys.h"
#include "tests/app/HeroBaseSession.h"

namespace {
class WindowNavigationTest : public HeroBaseSession {
protected:
    // One press and release, a frame each, as a player taps the key.
    void Tap(const char* key) {
        Input().SetKey(key, true);
        session->StepFrames(1);
        Input().SetKey(key, false);
        session->StepFrames(1);
    }
    static UIEventListener& Windows() { return *UIEventListener::Instance(); }
    static std::string TopName() {
        const Window* top = Windows().TopWindow();
        return top ? top->gameObject().Name() : "none";
    }
    static const Component* Focused() { return Scene::Active().FindObjectOfType<WindowKeys>()->Focus().Focused(); }
    static GameObject* Frame() { return FindObjectByPath(Scene::Active(), "Windows/FocusFrame"); }
    static float LensSize() { return TargetPlayerTool::Instance()->Camera()->VirtualCamera()->OrthographicSize(); }
};

TEST_F(WindowNavigationTest, TheInventoryIsWalkedByArrowsAndItsItemOpenedAndClosedByKeys) {
    UIEventListener::ShowWindow(WindowId::InventoryWindow);
    session->StepFrames(2);
    ASSERT_EQ(TopName(), "InventoryWindow");
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Focused(), nullptr);
    EXPECT_FALSE(Frame()->ActiveSelf());
    // The first arrow shows the focus on the top-left slot of the bag, with the frame around it.
    Tap("right");
    const Component* first = Focused();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "Button");
    EXPECT_EQ(first->transform().Parent()->gameObject().Name(), "InventorySlot");
    EXPECT_TRUE(Frame()->ActiveSelf());
    Tap("right");
    EXPECT_NE(Focused(), first);
    Tap("left");
    EXPECT_EQ(Focused(), first);
    // Up from the bag is the quick bar, whose first slot holds the starting tool: Enter opens it.
    Tap("up");
    ASSERT_NE(Focused(), nullptr);
    EXPECT_NE(Focused(), first);
    Tap("return");
    EXPECT_EQ(TopName(), "InventoryItemWindow");
    // Escape closes the top window only, then the one below it; with no window left it brings up
    // the pause menu.
    Tap("escape");
    EXPECT_EQ(TopName(), "InventoryWindow");
    Tap("escape");
    EXPECT_TRUE(Windows().Queue().empty());
    EXPECT_FALSE(Frame()->ActiveSelf());
    Tap("escape");
    EXPECT_EQ(TopName(), "PauseWindow");
}

TEST_F(WindowNavigationTest, ARecipeOfTheCraftingWindowIsReachedAndOpenedWithTheGamePadsStickAndA) {
    UIEventListener::ShowWindow(WindowId::CraftWindow);
    session->StepFrames(2);
    ASSERT_EQ(TopName(), "CraftWindow");
    // The stick held down steps once, then repeats after a pause.
    Input().SetGamepadStick({0, -1});
    session->StepFrames(1);
    const Component* zoneButton = Focused();
    ASSERT_NE(zoneButton, nullptr);
    session->StepFrames(5);
    EXPECT_EQ(Focused(), zoneButton);  // no repeat yet
    Input().SetGamepadStick({0, 0});
    session->StepFrames(1);
    Input().SetGamepadStick({0, -1});
    session->StepFrames(1);
    Input().SetGamepadStick({0, 0});
    session->StepFrames(1);
    const Component* recipe = Focused();
    ASSERT_NE(recipe, nullptr);
    ASSERT_NE(recipe->GetComponent<ItemSlotUI>(), nullptr) << recipe->gameObject().Name();
    Tap("space");  // the pad's A
    EXPECT_EQ(TopName(), "CraftItemWindow");
}

TEST_F(WindowNavigationTest, TheMinimapFollowsItsHudButtonAndTheMKeyOutsideWindows) {
    // The normal view is the camera's authored one; the game does not zoom by itself.
    const float normal = LensSize();
    EXPECT_EQ(Minimap::Instance()->NormalSize(), static_cast<int>(normal));
    session->StepFrames(5);
    EXPECT_FLOAT_EQ(LensSize(), normal);
    Button* button = HUD::InScene()->miniMapButton.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject().ActiveInHierarchy());
    ASSERT_TRUE(button->Press());
    session->StepFrames(12);
    EXPECT_TRUE(Minimap::Instance()->IsMinimap());
    EXPECT_NEAR(LensSize(), 50, 0.1f);
    Tap("m");
    session->StepFrames(12);
    EXPECT_FALSE(Minimap::Instance()->IsMinimap());
    EXPECT_NEAR(LensSize(), normal, 0.1f);
    // Inside a window the key belongs to the window.
    UIEventListener::ShowWindow(WindowId::InventoryWindow);
    session->StepFrames(1);
    Tap("m");
    EXPECT_FALSE(Minimap::Instance()->IsMinimap());
}

TEST_F(WindowNavigationTest, EveryHudScreenHasAKeyThatWorksOnlyWithNoWindowOpenAndCanBeMoved) {
    // The keys press the HUD's own buttons, so each opens what a click would.
    struct Case {
        const char* key;
        const char* window;
    };
    for (const Case& c : {Case{"i", "InventoryWindow"}, Case{"c", "CraftWindow"}, Case{"t", "StatusWindow"},
                          Case{"b", "ShopWindow"}, Case{"n", "ShopWindow"}}) {
        SCOPED_TRACE(c.key);
        Tap(c.key);
        EXPECT_EQ(TopName(), c.window);
        // Another screen's key does nothing while a window is open.
        Tap(c.key[0] == 'i' ? "c" : "i");
        EXPECT_EQ(TopName(), c.window);
        while (Windows().TopWindow()) Tap("escape");
    }
    // Moved to another key, the action leaves its old one.
    ASSERT_TRUE(Settings::BindKey("open_inventory", KeyCode::O).bound);
    Tap("i");
    EXPECT_TRUE(Windows().Queue().empty());
    Tap("o");
    EXPECT_EQ(TopName(), "InventoryWindow");
    // A screen key cannot take a key another action holds.
    EXPECT_FALSE(Settings::BindKey("open_craft", KeyCode::W).bound);
}
}  // namespace

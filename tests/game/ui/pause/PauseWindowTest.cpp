/*
 * Checks how the pause menu, the settings window and the loss of focus share the game's pause
 * state and the keyboard. Keys are fed into the engine's input and take effect on the next Step,
 * so Tap runs one frame with the key down and one with it up. Escape can mean three things: close
 * the top window, open the menu when there is none, or end the wait for a new binding. Bindings
 * and volumes are read back from the shared input state, Prefs and Settings, and TearDown restores
 * the bindings.
 */
#include "game/ui/pause/PauseWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frame/Game.h"
#include "game/settings/Settings.h"
#include "game/ui/pause/FocusPause.h"
#include "game/ui/settings/SettingsWindow.h"
#include "tests/game/ui/windows/WindowLayerFixture.h"

namespace {
// The shipped window layer with the settings service, the keys fed as the window feeds them.
class PauseWindowTest : public WindowLayerFixture {
protected:
    void SetUp() override {
        WindowLayerFixture::SetUp();
        auto settings = std::make_unique<Settings>();
        // Taken before the move, since the pointer in settings is empty afterwards. The toolbox
        // then owns the service, which is added first and started second.
        Settings* service = settings.get();
        ToolBox().Add(std::move(settings));
        service->Start();
    }
    void TearDown() override {
        // The bindings are reached through InputState::Current(), outside this fixture, so a key
        // bound by one test could otherwise carry over into the next.
        InputState::Current().Bindings().ResetToDefaults();
        WindowLayerFixture::TearDown();
    }
    // The second frame, with the key up, lets a following Tap of the same key count as a new
    // press.
    void Tap(const char* key) {
        engine->GetInput().SetKey(key, true);
        Step();
        engine->GetInput().SetKey(key, false);
        Step();
    }
    // Is null when no window is open, which is how the tests recognise that everything is closed.
    Window* Top() const { return windows->TopWindow(); }
    SettingsWindow* SettingsUi() const { return windows->WindowAs<SettingsWindow>(WindowId::SettingsWindow); }
    FocusPause& Focus() const { return *layer->GetComponent<FocusPause>(); }
};

TEST_F(PauseWindowTest, EscapeWithNoWindowOpensThePauseMenuAndPausesAndAgainResumes) {
    ASSERT_FALSE(Top());
    Tap("escape");
    ASSERT_TRUE(Top());
    EXPECT_EQ(Top()->param.Id, WindowId::PauseWindow);
    EXPECT_TRUE(Game::Pause());
    Tap("escape");
    EXPECT_FALSE(Top()) << "Escape closes the top window, and opens nothing in the same press";
    EXPECT_FALSE(Game::Pause());

    // With another window open, Escape only closes that one.
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    Tap("escape");
    EXPECT_FALSE(Top());
    // Had the same press gone on to the menu after closing the status window, the menu would be
    // open here.
    EXPECT_FALSE(PauseWindow::IsOpen());
}

TEST_F(PauseWindowTest, TheMenusButtonsResumeAndOpenTheSettingsOverIt) {
    ASSERT_TRUE(PauseWindow::OpenWhenNoWindow());
    EXPECT_FALSE(PauseWindow::OpenWhenNoWindow()) << "not over an open window";
    ASSERT_TRUE(Find<Button>("PauseWindow/Settings")->Press());
    EXPECT_EQ(Top()->param.Id, WindowId::SettingsWindow);
    EXPECT_EQ(TextAt("SettingsWindow/Music/Switch/Label"), "ON");
    EXPECT_EQ(TextAt("SettingsWindow/Notifications/Switch/Label"), "OFF");
    // The settings lie over the menu in the stack, so closing them uncovers the menu without a new
    // request.
    CloseTop();
    EXPECT_EQ(Top()->param.Id, WindowId::PauseWindow) << "the menu comes back";
    ASSERT_TRUE(Find<Button>("PauseWindow/Resume")->Press());
    EXPECT_FALSE(Top());
    EXPECT_FALSE(Game::Pause());
}

// Press to bind: the click's own key is not taken, a taken key is refused with the reason and the
// prompt stays, Escape gives up waiting without closing the window, and a free key is bound.
TEST_F(PauseWindowTest, TheSettingsWindowBindsTheNextKeyPressed) {
    UIEventListener::ShowWindow(WindowId::SettingsWindow);
    SettingsWindow& ui = *SettingsUi();
    Button* moveUp = ui.ActionButton("move_up");
    ASSERT_TRUE(moveUp);
    engine->GetInput().SetKey("return", true);  // as if Enter had accepted the button
    moveUp->Press();
    // The wait begins with Enter still down. This frame must pass without Enter being taken as the
    // answer.
    Step();
    engine->GetInput().SetKey("return", false);
    EXPECT_TRUE(ui.WaitingForKey());
    EXPECT_EQ(TextAt("SettingsWindow/Keys/Viewport/Content/move_up/Label"), "Move up: press a key");

    // The d key belongs to another action. Refusing it keeps two actions from sharing a key, and
    // the window goes on waiting for a different one.
    Tap("d");
    EXPECT_TRUE(ui.WaitingForKey());
    EXPECT_EQ(TextAt("SettingsWindow/KeyMessage"), "The key d is already bound to Move right");
    Tap("escape");
    EXPECT_FALSE(ui.WaitingForKey());
    EXPECT_EQ(Top(), &ui) << "Escape gave up waiting, the window stays";
    // Neither the refused key nor the abandoned wait has touched the old binding.
    EXPECT_EQ(InputState::Current().Bindings().KeyOf("move_up"), KeyCode::W);

    // Giving up ended the wait, so the button has to be pressed again before k can be bound.
    moveUp->Press();
    Step();
    Tap("k");
    EXPECT_FALSE(ui.WaitingForKey());
    EXPECT_EQ(TextAt("SettingsWindow/Keys/Viewport/Content/move_up/Label"), "Move up: k");
    // The choice is also stored, under "bind_" followed by the action's name.
    EXPECT_EQ(Prefs::GetString("bind_move_up"), "k");
}

TEST_F(PauseWindowTest, SlidersStoreAndTellTheirVolume) {
    UIEventListener::ShowWindow(WindowId::SettingsWindow);
    // With nothing changed by the test, the slider starts at the music volume of one half.
    EXPECT_FLOAT_EQ(SettingsUi()->musicSlider.Get()->Value(), 0.5f);
    // Setting the value on the slider must reach the settings service by itself; the test makes no
    // separate call to store it.
    SettingsUi()->soundSlider.Get()->SetValue(0.2f);
    EXPECT_FLOAT_EQ(Settings::Volume(SettingsUpdateType::Sound), 0.2f);
}

TEST_F(PauseWindowTest, LosingTheFocusPausesAndTheReturnResumesUnlessAWindowHoldsIt) {
    Focus().OnApplicationFocus(false);
    EXPECT_TRUE(Game::Pause());
    Focus().OnApplicationFocus(true);
    EXPECT_FALSE(Game::Pause());

    Focus().OnApplicationFocus(false);
    // The menu opens while the focus is away, so two reasons to pause overlap and the returning
    // focus may lift only its own.
    ASSERT_TRUE(PauseWindow::OpenWhenNoWindow());
    Focus().OnApplicationFocus(true);
    EXPECT_TRUE(Game::Pause()) << "the pause menu keeps the game paused";
    // With the focus back, the menu was the last thing holding the pause, so closing it lets the
    // game run.
    CloseTop();
    EXPECT_FALSE(Game::Pause());

    // A pause that was on before the focus went is not the focus's to end.
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    Focus().OnApplicationFocus(false);
    Focus().OnApplicationFocus(true);
    // The status window had already paused the game, and it is still open.
    EXPECT_TRUE(Game::Pause());
}
// A pad action waits for a pad button; B arrives as Escape too, and is the answer, not a give-up.
TEST_F(PauseWindowTest, APadActionTakesTheNextPadButton) {
    UIEventListener::ShowWindow(WindowId::SettingsWindow);
    SettingsWindow& ui = *SettingsUi();
    ASSERT_TRUE(ui.ActionButton("pad_space"));
    ui.ActionButton("pad_space")->Press();
    Step();
    EXPECT_EQ(TextAt("SettingsWindow/Keys/Viewport/Content/pad_space/Label"), "Pad: Space: press a button");

    // The button is set just before the tap, so B and Escape reach the window in the same frame,
    // as they do from a real pad.
    engine->GetInput().PressPadButton(PadButton::B);
    Tap("escape");
    // Still waiting shows that Escape did not cancel: B was judged as the answer and refused
    // because it is taken.
    EXPECT_TRUE(ui.WaitingForKey());
    EXPECT_EQ(Top(), &ui);
    EXPECT_EQ(TextAt("SettingsWindow/KeyMessage"), "The pad button b is already bound to Pad: Escape");

    engine->GetInput().PressPadButton(PadButton::Y);
    Step();
    EXPECT_FALSE(ui.WaitingForKey());
    EXPECT_EQ(InputState::Current().Bindings().FindPad("pad_space")->button, PadButton::Y);
    // Pad bindings have a prefix of their own, "bindpad_", in front of the action's name, here
    // pad_space.
    EXPECT_EQ(Prefs::GetString("bindpad_pad_space"), "y");
}
}  // namespace

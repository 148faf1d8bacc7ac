/*
 * Rebinds keys and pad buttons through an InputState's KeyBindings and checks the effect where
 * bindings are used: in the axes and actions read through Input, and in the key SdlInput picks for
 * a pad button. Bind and BindPad report a refusal in their result, while Define and reading an
 * unknown action throw. The tests count on the default keys, such as W for move_up, being in place
 * on a fresh state.
 */
#include "engine/input/KeyBindings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/SdlInput.h"

namespace {
class KeyBindingsTest : public ::testing::Test {
protected:
    void SetUp() override { state.MakeCurrent(); }
    InputState state;
};

// The axes and the actions read the player's keys, not fixed ones; the arrows stay.
TEST_F(KeyBindingsTest, AReboundKeyMovesAndTheOldOneNoLonger) {
    ASSERT_TRUE(state.Bindings().Bind("move_up", KeyCode::I).bound);
    state.SetKey("w", true);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0) << "w no longer moves up";
    state.SetKey("i", true);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
    // Both letter keys are let go first, so only the arrow can produce the 1 below.
    state.SetKey("i", false);
    state.SetKey("w", false);
    state.SetKey("up", true);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1) << "the arrows always move";
    state.SetKey("up", false);

    // Actions beyond the built-in ones have to be defined before they can be bound or read.
    state.Bindings().Define("slot1", "Slot 1", KeyCode::Alpha1);
    ASSERT_TRUE(state.Bindings().Bind("slot1", KeyCode::Q).bound);
    state.BeginFrame();
    state.SetKey("q", true);
    EXPECT_TRUE(Input::GetActionDown("slot1"));
    EXPECT_THROW(Input::GetAction("dance"), std::invalid_argument);
}

TEST_F(KeyBindingsTest, AKeyHeldElsewhereOrKeptByTheGameIsRefusedAndNothingChanges) {
    KeyBindings& bindings = state.Bindings();
    int changes = 0;
    // Counts real changes only: neither a refusal nor binding an action to the key it already has
    // may call the handler.
    bindings.onChanged.Add([&](const KeyBindings::Action&) { ++changes; });
    struct Case {
        const char* action;
        KeyCode key;
        const char* message;
    };
    // The first row is refused because another action holds the key, and its message names that
    // action by its label, not its id. The next three keys are refused for every action, and the
    // last row has an unknown action.
    const std::vector<Case> refused = {
        {"move_up", KeyCode::D, "The key d is already bound to Move right"},
        {"move_up", KeyCode::Escape, "The key escape cannot be bound"},
        {"move_up", KeyCode::LeftArrow, "The key left cannot be bound"},
        {"move_up", KeyCode::BackQuote, "The key ` cannot be bound"},
        {"fly", KeyCode::F, "No action fly"},
    };
    for (const Case& c : refused) {
        const KeyBindings::BindResult result = bindings.Bind(c.action, c.key);
        EXPECT_FALSE(result.bound) << c.message;
        EXPECT_EQ(result.message, c.message);
    }
    EXPECT_EQ(bindings.KeyOf("move_up"), KeyCode::W);
    EXPECT_EQ(bindings.KeyOf("move_right"), KeyCode::D);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(bindings.Bind("move_up", KeyCode::W).bound) << "an action's own key";
    EXPECT_EQ(changes, 0);
}

// Swapped keys come back to their defaults without one default meeting the other's key.
TEST_F(KeyBindingsTest, ResetPutsSwappedKeysBack) {
    KeyBindings& bindings = state.Bindings();
    ASSERT_TRUE(bindings.Bind("move_up", KeyCode::I).bound);
    ASSERT_TRUE(bindings.Bind("move_down", KeyCode::W).bound);
    ASSERT_TRUE(bindings.Bind("move_up", KeyCode::S).bound);
    bindings.ResetToDefaults();
    EXPECT_EQ(bindings.KeyOf("move_up"), KeyCode::W);
    EXPECT_EQ(bindings.KeyOf("move_down"), KeyCode::S);
    EXPECT_THROW(bindings.Define("jump", "Jump", KeyCode::W), std::invalid_argument);
    EXPECT_NO_THROW(bindings.Define("move_up", "Move up", KeyCode::W)) << "defining again keeps the action";
}
// The pad's buttons press the keys their pad actions name; the cross stays on the arrows.
TEST_F(KeyBindingsTest, PadButtonsPressWhatTheirBindingsSay) {
    KeyBindings& bindings = state.Bindings();
    EXPECT_EQ(SdlInput::PadKey(bindings, SDL_CONTROLLER_BUTTON_A), KeyCode::Space);
    EXPECT_EQ(SdlInput::PadKey(bindings, SDL_CONTROLLER_BUTTON_B), KeyCode::Escape);
    EXPECT_EQ(SdlInput::PadKey(bindings, SDL_CONTROLLER_BUTTON_DPAD_UP), KeyCode::UpArrow);
    EXPECT_EQ(SdlInput::PadKey(bindings, SDL_CONTROLLER_BUTTON_X), std::nullopt);

    ASSERT_TRUE(bindings.BindPad("pad_space", PadButton::X).bound);
    EXPECT_EQ(SdlInput::PadKey(bindings, SDL_CONTROLLER_BUTTON_X), KeyCode::Space);
    EXPECT_EQ(SdlInput::PadKey(bindings, SDL_CONTROLLER_BUTTON_A), std::nullopt) << "A is free now";

    // The refused call leaves pad_space on X, since B belongs to the escape action.
    const KeyBindings::BindResult taken = bindings.BindPad("pad_space", PadButton::B);
    EXPECT_FALSE(taken.bound);
    EXPECT_EQ(taken.message, "The pad button b is already bound to Pad: Escape");
    EXPECT_FALSE(bindings.BindPad("pad_jump", PadButton::Y).bound);
    // The reset covers pad buttons as well as keys.
    bindings.ResetToDefaults();
    EXPECT_EQ(bindings.FindPad("pad_space")->button, PadButton::A);
    EXPECT_EQ(PadButtonFromName("left_shoulder"), PadButton::LeftShoulder);
    EXPECT_EQ(PadButtonFromName("z"), std::nullopt);
}
}  // namespace

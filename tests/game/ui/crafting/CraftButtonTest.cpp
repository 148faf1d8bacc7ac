/*
 * Checks how the HUD's crafting button answers events from the bus, on a button instantiated from
 * its template. CanCraft switches it between idle and alarm, and Craft stores the tutorial's mark
 * in the preferences. State and hint are read right after an event, while the scale is read after
 * stepping the scene.
 */
#include "game/ui/crafting/CraftButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/Preferences.h"
#include "game/GameComponents.h"
#include "game/frame/EventManager.h"
#include "game/ui/crafting/CraftTutorial.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

class CraftButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameComponents();
        button = TemplateLibrary::Default().Instantiate("hud/CraftButton", nullptr);
        Step();
    }
    float Scale() const { return button->transform().LocalScale().x; }
    bool HintShown() const { return button->transform().Find("Hint")->gameObject().ActiveSelf(); }

    GameObject* button = nullptr;
};

TEST_F(CraftButtonTest, TheButtonPulsesAndTheHintShowsWhileSomethingCanBeCrafted) {
    CraftButton* craft = button->GetComponent<CraftButton>();
    EXPECT_EQ(craft->State(), "idle");
    EXPECT_FALSE(HintShown());

    EventManager::TriggerEvent(Events::CanCraft{true});
    EXPECT_EQ(craft->State(), "alarm");
    EXPECT_TRUE(HintShown());
    // Half a pulse in, the button is at its largest.
    float largest = 1;
    // The peak is sampled frame by frame instead of at a computed moment, and the 0.01 tolerance
    // allows for a peak that falls between two frames.
    for (int i = 0; i < 60; ++i) {
        Step();
        largest = std::max(largest, Scale());
    }
    EXPECT_NEAR(largest, 1 + CraftButton::PulseScale, 0.01f);

    EventManager::TriggerEvent(Events::CanCraft{false});
    // The frame lets the scale settle back to 1 before it is compared.
    Step();
    EXPECT_EQ(craft->State(), "idle");
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(HintShown());
}

TEST_F(CraftButtonTest, TheFirstCraftMarksTheHintAsPassed) {
    // Reading 0 first proves that the 1 below comes from the event and not from an earlier save.
    EXPECT_EQ(Prefs::GetInt(CraftTutorial::SavedKey, 0), 0);
    EventManager::TriggerEvent(Events::Craft{});
    EXPECT_EQ(Prefs::GetInt(CraftTutorial::SavedKey, 0), 1);
}

}  // namespace

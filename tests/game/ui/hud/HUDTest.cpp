#include "game/ui/hud/HUD.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/diagnostics/FPSDisplay.h"
#include "game/ui/windows/WindowShowOnClick.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace {

class HUDTest : public HudFixture {
protected:
    GameObject& Part(const char* path) { return hud->transform().Find(path)->gameObject(); }
};

TEST_F(HUDTest, AWindowButtonShowsOnlyForAWindowThisBuildRegisters) {
    // A button for a screen the build does not have yet, as a later screen would place it.
    GameObject* inventory = GameObject::Create("Inventory", &Part("HUD/Buttons").transform());
    inventory->AddComponent<Button>();
    inventory->AddComponent<WindowShowOnClick>()->windowId = WindowId::Warehouse;
    Step();
    EXPECT_TRUE(Part("HUD/Buttons/Stats").ActiveSelf());
    EXPECT_FALSE(inventory->ActiveSelf());
    // The stats button opens the stats window.
    ASSERT_TRUE(Part("HUD/Buttons/Stats").GetComponent<Button>()->Press());
    EXPECT_TRUE(UIEventListener::HasOpenedWindow(WindowId::StatusWindow));
}

TEST_F(HUDTest, TheFrameRateLabelShowsTheSmoothedRate) {
    GameObject::Create("Diagnostics")->AddComponent<FPSDisplay>();
    Step(120);
    EXPECT_EQ(HUD::InScene()->fpsLabel->GetText(), "FPS:60");
}

}  // namespace

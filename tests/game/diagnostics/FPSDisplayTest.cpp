/*
 * Checks a frame rate display that smooths the frame time and turns it into text. Every stepped
 * frame moves the stored time a tenth of the way towards the measured one, and Text() shows its
 * inverse as a whole number. The display is reached through a static Instance(), so the fixture
 * resets it around each test. Drawing is recorded with the debug view off and then on.
 */
#include "game/diagnostics/FPSDisplay.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "game/diagnostics/DebugView.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/diagnostics/OverlayRecorder.h"

namespace {

class FPSDisplayTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has to precede Instance(), or a display left from elsewhere could bring its smoothed
        // time along.
        FPSDisplay::ResetForTests();
        display = FPSDisplay::Instance();
    }
    void TearDown() override {
        DebugView::SetOn(false);
        EngineFixture::TearDown();
        FPSDisplay::ResetForTests();
    }
    FPSDisplay* display = nullptr;
};

TEST_F(FPSDisplayTest, ShowsTheSmoothedRateOfSteadyFrames) {
    EXPECT_EQ(display->Text(), "") << "no rate before a frame was measured";
    const struct {
        float frame;
        const char* expected;
    } cases[] = {{1.f / 60, "FPS:60"}, {1.f / 30, "FPS:30"}, {1.f / 60, "FPS:60"}};
    for (const auto& c : cases) {
        // After 120 frames only 0.9 to the power of 120, about 0.000003, of the earlier difference
        // is left, so the text has settled.
        Step(120, c.frame);
        EXPECT_EQ(display->Text(), c.expected);
    }
}

TEST_F(FPSDisplayTest, SmoothsByATenthPerFrameOfUnscaledTime) {
    Step(1, 0.02f);
    // Smoothing starts from zero: a tenth of 0.02 is 0.002. The next frame adds a tenth of the
    // remaining 0.018, giving 0.0038.
    EXPECT_FLOAT_EQ(display->DeltaTime(), 0.002f);
    // A paused game still measures its frames.
    Time::SetTimeScale(0);
    Step(1, 0.02f);
    EXPECT_FLOAT_EQ(display->DeltaTime(), 0.002f + (0.02f - 0.002f) * 0.1f);
    Time::SetTimeScale(1);
    // One slow frame moves the rate by a tenth of the difference only.
    Step(200, 1.f / 60);
    Step(1, 0.05f);
    // From 0.01667 a tenth of the way to 0.05 adds 0.00333, which makes 0.02 s or 50 frames per
    // second.
    EXPECT_EQ(display->Text(), "FPS:50");
}

TEST_F(FPSDisplayTest, DrawsInTheCornerOnlyWhileTheDebugViewIsOn) {
    // Gives the display a rate to show, so the empty recording below is due to the view being off
    // and not to missing text.
    Step(60);
    OverlayRecorder off({800, 600});
    engine->GetGraphics().DrawInto(off);
    EXPECT_TRUE(off.textures.empty());

    DebugView::SetOn(true);
    OverlayRecorder on({800, 600});
    engine->GetGraphics().DrawInto(on);
    ASSERT_EQ(on.textures.size(), 1u);
    const Rect& placed = on.textures[0].dest;
    EXPECT_NEAR(placed.x + placed.width, 800.f - 8.f, 1.f) << "right-aligned near the right edge";
    EXPECT_LT(placed.y, 40.f) << "at the top";
}

}  // namespace

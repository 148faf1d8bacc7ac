/*
 * Follows debug outlines from the static DrawDebug calls to the screen. Shapes are stored as line
 * segments with a colour and a duration, but only while DebugView is on. Stepped frames remove
 * those whose time is up, and drawing converts the rest from world units to pixels through the
 * main camera. The tests read the stored list or record the output, and the last one works the F3
 * key.
 */
#include "game/diagnostics/DrawDebug.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/diagnostics/DebugView.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/diagnostics/OverlayRecorder.h"

namespace {

const Color green{0, 1, 0, 1};

class DrawDebugTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        view = GameObject::Create("debug view")->AddComponent<DebugView>();
        // Must come before any drawing call, because segments are dropped while the view is off.
        DebugView::SetOn(true);
    }
    void TearDown() override {
        DebugView::SetOn(false);
        EngineFixture::TearDown();
    }
    // Reduces the segments to their end points in recorded order, so a comparison also checks the
    // order and direction of the edges.
    static std::vector<std::pair<Vector2, Vector2>> Edges() {
        std::vector<std::pair<Vector2, Vector2>> edges;
        for (const DrawDebug::Segment& line : DrawDebug::Lines()) edges.emplace_back(line.from, line.to);
        return edges;
    }
    DebugView* view = nullptr;
};

TEST_F(DrawDebugTest, ARectIsFourEdgesFromTheLowerLeftCorner) {
    // The first argument is the centre and the second the full size: (2, 3) with 4 by 2 covers x
    // from 0 to 4 and y from 2 to 4.
    DrawDebug::Rect(Vector2{2, 3}, Vector2{4, 2}, green, 1);
    const std::vector<std::pair<Vector2, Vector2>> expected{
        {{0, 2}, {0, 4}}, {{0, 4}, {4, 4}}, {{4, 4}, {4, 2}}, {{4, 2}, {0, 2}}};
    EXPECT_EQ(Edges(), expected) << "up, right, down, back left";
    // start and end are left holding the edge drawn last.
    EXPECT_EQ(DrawDebug::start, (Vector2{4, 2}));
    EXPECT_EQ(DrawDebug::end, (Vector2{0, 2}));
    for (const DrawDebug::Segment& line : DrawDebug::Lines()) EXPECT_EQ(line.color, green);

    // Without this the list would hold eight edges and the comparison below would fail.
    DrawDebug::Clear();
    // The same rectangle given as left, bottom, right and top.
    DrawDebug::Rect(0.f, 2.f, 4.f, 4.f, green, 1);
    EXPECT_EQ(Edges(), expected) << "by corners the same outline";
}

TEST_F(DrawDebugTest, NothingIsRecordedWhileTheViewIsOff) {
    DebugView::SetOn(false);
    DrawDebug::Rect(Vector2{0, 0}, Vector2{1, 1}, green, 10);
    EXPECT_TRUE(DrawDebug::Lines().empty());
}

TEST_F(DrawDebugTest, LinesLastTheirDurationInRealTime) {
    Step();
    DrawDebug::Rect(Vector2{0, 0}, Vector2{1, 1}, green, 0);   // this frame only
    DrawDebug::Rect(Vector2{5, 5}, Vector2{1, 1}, green, 0.5f);
    Time::SetTimeScale(0);  // a paused game still clears its outlines
    Step();
    // The four edges with duration 0 are gone and the four lasting 0.5 s remain. They are still
    // there after 21 frames, 0.35 s, and gone after 36, 0.6 s.
    EXPECT_EQ(DrawDebug::Lines().size(), 4u);
    Step(20);
    EXPECT_EQ(DrawDebug::Lines().size(), 4u);
    Step(15);
    EXPECT_TRUE(DrawDebug::Lines().empty());
    Time::SetTimeScale(1);
}

TEST_F(DrawDebugTest, DrawsOverTheWorldThroughTheMainCamera) {
    // Camera at the origin, half height 5: on a 1000 x 500 output one unit is 50 pixels.
    DrawDebug::Line({1, 1}, {-2, 0}, green, 1);
    OverlayRecorder output({1000, 500});
    engine->GetGraphics().DrawInto(output);
    ASSERT_EQ(output.lines.size(), 1u);
    // The origin falls on the middle of the output, (250, 500) swapped to x 500 and y 250, and y
    // is flipped: (1, 1) lands at 500 + 50 and 250 - 50.
    EXPECT_EQ(output.lines[0].from, (Vector2{550, 200}));
    EXPECT_EQ(output.lines[0].to, (Vector2{400, 250}));

    DebugView::SetOn(false);
    OverlayRecorder hidden({1000, 500});
    engine->GetGraphics().DrawInto(hidden);
    EXPECT_TRUE(hidden.lines.empty());
}

TEST_F(DrawDebugTest, F3SwitchesTheView) {
    DebugView::SetOn(false);
    engine->GetInput().SetKey(DebugView::ToggleKey, true);
    Step();
    EXPECT_TRUE(DebugView::IsOn());
    Step();
    EXPECT_TRUE(DebugView::IsOn()) << "a held key switches once";
    // The key has to be seen released for one frame before a second press counts.
    engine->GetInput().SetKey(DebugView::ToggleKey, false);
    Step();
    engine->GetInput().SetKey(DebugView::ToggleKey, true);
    Step();
    EXPECT_FALSE(DebugView::IsOn());
}

}  // namespace

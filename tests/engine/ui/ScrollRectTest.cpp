/*
 * Drives a scroll view with simulated pointer and wheel input and checks how far its content
 * moves. Input goes through the fixture's event system, while time passes only when a test calls
 * Advance, which makes inertia and spring-back repeatable. Positions are read as the content's
 * anchored y: 0 shows the top, and 400, the content's 600 less the viewport's 200, shows the
 * bottom. The normalized position runs the other way, from 1 at the top to 0 at the bottom.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
// A 200 x 200 viewport in the middle of the screen (x 300..500, y 200..400) over a column of
// content 600 units tall whose top starts at the viewport's top.
class ScrollRectTest : public UiFixture {
protected:
    // The base SetUp must run first, since the panel is created under its canvas. Anchoring the
    // content across the viewport's top edge turns its sizeDelta of (0, 600) into the viewport's
    // width by 600 units, and the top pivot makes y 0 line up both tops.
    void SetUp() override {
        UiFixture::SetUp();
        Image& view = Panel("scroll", nullptr, {0, 0}, {200, 200});
        view.gameObject().AddComponent<RectMask2D>();
        scroll = view.gameObject().AddComponent<ScrollRect>();
        content = &Element("content", &view.transform(), {0, 0}, {0, 600});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }
    // Presses, crosses the drag threshold, then moves by dy in equal steps with a sixtieth of a
    // second after each. The first 10 units only start the drag, so dy alone is what the content
    // should follow: DragBy(100, 4) visits y 335, 360, 385 and 410. The pointer is still down
    // afterwards, so a test must call Release to end the drag.
    void DragBy(float dy, int steps) {
        events.ProcessPointer({400, 300}, true);
        events.ProcessPointer({400, 310}, true);  // past the threshold: the drag starts here
        for (int i = 1; i <= steps; ++i) {
            events.ProcessPointer({400, 310 + dy * static_cast<float>(i) / static_cast<float>(steps)}, true);
            scroll->Advance(1.f / 60.f);
        }
    }
    // Letting go where the pointer already is adds no movement of its own.
    void Release() { events.ProcessPointer(events.Pointer().position, false); }
    float Y() const { return content->AnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndClampedMovementStopsAtBothEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    DragBy(100, 4);
    Release();
    EXPECT_NEAR(Y(), 100, 0.01f);
    // 100 of the 400 scrollable units are used, so the position is 1 - 100 / 400.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 0.001f);

    DragBy(1000, 4);
    Release();
    EXPECT_NEAR(Y(), 400, 0.01f);  // the content's bottom at the viewport's bottom
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 0.001f);

    DragBy(-2000, 4);
    Release();
    EXPECT_NEAR(Y(), 0, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 0.001f);
}

// Each wheel step moves 30 units: three steps down reach 90, two up return to 30, and five up
// would reach -120 but stop at 0. Thirty down would be 900 and stop at 400.
TEST_F(ScrollRectTest, WheelStepsScrollBySensitivityAndClampAtTheEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(30);
    for (int i = 0; i < 3; ++i) events.ProcessPointer({400, 300}, false, {0, -1});  // towards the user: down
    EXPECT_NEAR(Y(), 90, 0.01f);
    events.ProcessPointer({400, 300}, false, {0, 2});
    EXPECT_NEAR(Y(), 30, 0.01f);
    events.ProcessPointer({400, 300}, false, {0, 5});
    EXPECT_NEAR(Y(), 0, 0.01f);
    for (int i = 0; i < 30; ++i) events.ProcessPointer({400, 300}, false, {0, -1});
    EXPECT_NEAR(Y(), 400, 0.01f);
    // The wheel outside the viewport scrolls nothing.
    events.ProcessPointer({10, 10}, false, {0, 5});
    EXPECT_NEAR(Y(), 400, 0.01f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAfterADragAndDecaysByTheDecelerationRate) {
    // The taller content leaves 4800 units to scroll. The drag moves 15 units per sixtieth of a
    // second, about 900 a second, and a glide at that speed could hit the end of the usual 400 and
    // spoil the decay check.
    content->SetSizeDelta({0, 5000});
    DragBy(150, 10);
    Release();
    const float released = Y();
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 100);

    for (int i = 0; i < 10; ++i) scroll->Advance(0.1f);
    EXPECT_GT(Y(), released);
    // One second later the speed is the deceleration rate's share of what it was.
    EXPECT_NEAR(scroll->Velocity().y, speed * 0.135f, speed * 0.01f);

    scroll->StopMovement();
    const float stopped = Y();
    scroll->Advance(0.1f);
    EXPECT_EQ(Y(), stopped);
    EXPECT_EQ(scroll->Velocity(), Vector2{});
}

TEST_F(ScrollRectTest, ElasticContentPulledPastItsEndSpringsBack) {
    // No movement type is set, so this test covers the default one. Pulling down from the top
    // position drags the content's top below the viewport's top.
    DragBy(-100, 4);
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -100);  // it follows the pull less than one to one
    Release();
    // Two seconds of updates; the tolerance is loose because the spring only has to come close to
    // its resting place.
    for (int i = 0; i < 120; ++i) scroll->Advance(1.f / 60.f);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, NormalizedPositionAndAnchoredPositionCanBeSet) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 400, 0.01f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(Y(), 200, 0.01f);
    content->SetAnchoredPosition({0, 0});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 0.001f);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportIsClippedAndCannotBeHit) {
    // Once anchored to the content's top, the row's centre is 550 below y 400, at screen y -150,
    // well outside the viewport's 200..400.
    Image& row = Panel("row", &content->transform(), {0, -550}, {100, 50});  // far below the viewport
    row.rectTransform().SetAnchorMin({0.5f, 1});
    row.rectTransform().SetAnchorMax({0.5f, 1});
    const Vector2 rowCentre = row.rectTransform().ScreenRect().Center();
    EXPECT_FALSE(scroll->Viewport().ContainsScreenPoint(rowCentre));
    EXPECT_EQ(events.RaycastTop(rowCentre), nullptr);

    RecordingBackend backend;
    Canvas::DrawAll(backend);
    // The row is still sent to the back end although none of it can show; the clip rectangle is
    // what hides it. The mask applies to the children, so the viewport's own image is drawn
    // without a clip.
    ASSERT_EQ(backend.calls.size(), 2u);  // the viewport's image, then the row
    EXPECT_FALSE(backend.calls[0].clip.has_value());
    EXPECT_EQ(backend.calls[1].clip, (RectInt{300, 200, 200, 200}));
    EXPECT_FALSE(backend.clip.has_value());  // lifted after the canvas
}
}  // namespace

/*
 * Pins down the debug text rows, from the message handed in to the draw calls that come out. The
 * static Add passes a message to the live label, which keeps it under its row number. The first
 * frame supplies the row size and hides the label; after that the DebugView switch decides whether
 * it is drawn. Rows are kept while hidden, so they appear as soon as the view is on. Drawing goes
 * into an OverlayRecorder whose lists are compared, and the last test lets PersonCulling fill the
 * rows.
 */
#include "game/diagnostics/DebugInfoLabel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Screen.h"
#include "game/diagnostics/DebugView.h"
#include "game/world/PersonCulling.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/diagnostics/OverlayRecorder.h"

namespace {

class DebugInfoLabelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(Vector2Int{1000, 600});
        label = GameObject::Create("debug")->AddComponent<DebugInfoLabel>();
    }
    // The view switch and the screen size are static and outlive the scene, so they are put back
    // here or the next test would inherit them.
    void TearDown() override {
        DebugView::SetOn(false);
        EngineFixture::TearDown();
        Screen::SetSize(std::nullopt);
    }
    DebugInfoLabel* label = nullptr;
};

TEST_F(DebugInfoLabelTest, ARowAddedTwiceKeepsOneRowWithTheSecondMessage) {
    Step();
    DebugInfoLabel::Add(3, "(0.0, 1.0)");
    DebugInfoLabel::Add(5, "Active GO: 2");
    DebugInfoLabel::Add(3, "(1.0, 0.0)");
    ASSERT_EQ(label->Labels().size(), 2u);
    EXPECT_EQ(label->Label(3)->message, "(1.0, 0.0)");
    EXPECT_EQ(label->Label(5)->message, "Active GO: 2");
    EXPECT_EQ(label->Label(4), nullptr);
}

TEST_F(DebugInfoLabelTest, RowsAreTwoPercentOfTheScreenTallAndStackedByNumber) {
    // Added before the Step that makes the row height known, so this row can only get its right
    // place afterwards.
    DebugInfoLabel::Add(2, "before the first frame");
    Step();
    EXPECT_EQ(label->Height(), 12.f);
    EXPECT_EQ(label->Width(), 1000.f);
    DebugInfoLabel::Add(4, "after");
    // A row starts at its number times the height: 2% of 600 is 12, so row 4 lies at 48 and row 2
    // at 24.
    EXPECT_EQ(label->Label(4)->rect, (Rect{0, 48, 1000, 12}));
    EXPECT_EQ(label->Label(2)->rect, (Rect{0, 24, 1000, 12})) << "placed again once the size is known";
}

TEST_F(DebugInfoLabelTest, HidesItselfAtItsFirstFrameAndTheDebugViewShowsIt) {
    EXPECT_EQ(DebugInfoLabel::Instance(), label);
    Step();
    EXPECT_FALSE(label->Enabled());
    EXPECT_FALSE(DebugInfoLabel::Showing());
    DebugInfoLabel::Add(1, "kept while hidden");
    EXPECT_EQ(label->Label(1)->message, "kept while hidden");

    OverlayRecorder hidden({1000, 600});
    engine->GetGraphics().DrawInto(hidden);
    EXPECT_TRUE(hidden.textures.empty());

    DebugView::SetOn(true);
    EXPECT_TRUE(DebugInfoLabel::Showing());
    DebugInfoLabel::Add(3, "third row");
    OverlayRecorder shown({1000, 600});
    engine->GetGraphics().DrawInto(shown);
    // Only rows 1 and 3 hold a message; the gap at row 2 produces neither text nor backing.
    ASSERT_EQ(shown.textures.size(), 2u);
    ASSERT_EQ(shown.fills.size(), 2u) << "each row on a backing of its own";
    // Weighted brightness, in which green counts most and blue least, so the check allows tinted
    // colours and does not insist on pure white and black.
    const auto luminance = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    // Text and backing are paired by index, which relies on both being recorded in the same row
    // order.
    for (std::size_t i = 0; i < shown.textures.size(); ++i) {
        const OverlayRecorder::TextureDraw& text = shown.textures[i];
        const OverlayRecorder::FillDraw& backing = shown.fills[i];
        EXPECT_EQ(text.dest.x, 0.f) << "left-aligned";
        // Readable over any ground: light text on a dark, mostly opaque box that holds all of it.
        EXPECT_GT(luminance(text.color), 0.8f);
        EXPECT_LT(luminance(backing.color), 0.2f);
        EXPECT_GE(backing.color.a, 0.5f);
        EXPECT_LE(backing.dest.x, text.dest.x);
        EXPECT_LE(backing.dest.y, text.dest.y);
        EXPECT_GE(backing.dest.x + backing.dest.width, text.dest.x + text.dest.width);
        EXPECT_GE(backing.dest.y + backing.dest.height, text.dest.y + text.dest.height);
    }
    // Vertically centred in its row: row 1 spans 12..24, row 3 spans 36..48.
    EXPECT_NEAR(shown.textures[0].dest.y + shown.textures[0].dest.height / 2, 18.f, 1.f);
    EXPECT_NEAR(shown.textures[1].dest.y + shown.textures[1].dest.height / 2, 42.f, 1.f);

    DebugView::SetOn(false);
    EXPECT_FALSE(DebugInfoLabel::Showing());
}

TEST_F(DebugInfoLabelTest, WithoutALabelRowsGoNowhere) {
    // Destroying the label also clears Instance(), so Add has to cope with having no label.
    GameObject::DestroyImmediate(&label->gameObject());
    EXPECT_EQ(DebugInfoLabel::Instance(), nullptr);
    EXPECT_NO_THROW(DebugInfoLabel::Add(1, "nobody listens"));
    EXPECT_FALSE(DebugInfoLabel::Showing());
}

TEST_F(DebugInfoLabelTest, TheCullingPassFillsRowsOneAndTwoWhileTheyAreShown) {
    GameObject::Create("camera")->AddComponent<Camera>();
    Step();
    PersonCulling culling;
    culling.Awake();
    culling.UpdateCulling();
    // The Step above ran the label's first frame, which hid it, so this pass must leave the rows
    // untouched.
    EXPECT_EQ(label->Label(1), nullptr) << "no text is made while the rows are hidden";

    DebugView::SetOn(true);
    culling.UpdateCulling();
    ASSERT_NE(label->Label(1), nullptr);
    ASSERT_NE(label->Label(2), nullptr);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // figures after it open.
    EXPECT_EQ(label->Label(1)->message.rfind("cam/hashes: ", 0), 0u) << label->Label(1)->message;
    EXPECT_EQ(label->Label(2)->message, "alive: 0");
}

}  // namespace

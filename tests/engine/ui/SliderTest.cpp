/*
 * Presses and drags on a slider and checks its value, the placing of its fill and handle, and the
 * change notices it sends. The slider shows its value by moving the anchors of the fill and handle
 * inside their stretched areas, so the tests read anchors as well as screen rectangles. The track
 * covers 200 pixels for values 0 to 10, so 20 pixels make one unit.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace {
// A 200 x 20 slider across x 300..500 with a stretched fill area and handle area.
class SliderTest : public UiFixture {
protected:
    // The fill has no size of its own, so its rectangle is exactly what its anchors span. The
    // handle keeps a width of 20 and takes its height from the track. The listener is added last,
    // so heard holds only changes made by the test itself.
    void SetUp() override {
        UiFixture::SetUp();
        Image& track = Panel("slider", nullptr, {0, 0}, {200, 20});
        slider = track.gameObject().AddComponent<Slider>();
        RectTransform& fillArea = Stretched("Fill Area", track.transform());
        fill = &Panel("Fill", &fillArea.transform(), {}, {}).rectTransform();
        fill->SetSizeDelta({0, 0});
        RectTransform& handleArea = Stretched("Handle Slide Area", track.transform());
        handle = &Panel("Handle", &handleArea.transform(), {}, {20, 0}).rectTransform();
        handle->SetAnchorMin({0, 0});
        handle->SetAnchorMax({0, 1});
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetMaxValue(10);
        slider->onValueChanged.Add([this](float v) { heard.push_back(v); });
    }
    // Anchors at opposite corners with a zero sizeDelta make the element match its parent's
    // rectangle.
    RectTransform& Stretched(const char* name, Transform& parent) {
        RectTransform& rect = Element(name, &parent, {}, {0, 0});
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        return rect;
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, ClickOnTheTrackSetsTheValueAndMovesFillAndHandle) {
    events.ProcessPointer({370, 300}, true);
    // The press is 70 pixels into the track: 70 / 200 * 10 = 3.5.
    EXPECT_NEAR(slider->Value(), 3.5f, 1e-4f);
    EXPECT_NEAR(fill->AnchorMax().x, 0.35f, 1e-4f);
    EXPECT_NEAR(fill->ScreenRect().width, 70, 0.01f);
    EXPECT_NEAR(handle->ScreenRect().Center().x, 370, 0.01f);
    // Dragging follows the pointer from the press on, and stops at the ends.
    events.ProcessPointer({420, 300}, true);
    EXPECT_NEAR(slider->Value(), 6, 1e-4f);
    events.ProcessPointer({700, 300}, true);
    events.ProcessPointer({700, 300}, false);
    EXPECT_NEAR(slider->Value(), 10, 1e-4f);
    // Neither the release nor the part of the drag beyond the track adds a notice; there is one
    // for each new value.
    EXPECT_EQ(heard, (std::vector<float>{3.5f, 6, 10}));
}

TEST_F(SliderTest, WholeNumbersRoundTheValue) {
    slider->SetWholeNumbers(true);
    events.ProcessPointer({364, 300}, true);  // 3.2
    events.ProcessPointer({364, 300}, false);
    EXPECT_EQ(slider->Value(), 3);
    slider->SetValue(7.6f);
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_NEAR(slider->NormalizedValue(), 0.8f, 1e-5f);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItsOffset) {
    // The handle covers 390..410, so a press at 405 grabs it 5 pixels right of its centre and must
    // not change the value. Moving to 425 puts the centre at 420, which is 6.
    slider->SetValue(5);  // handle centred at 400, 20 wide
    heard.clear();
    events.ProcessPointer({405, 300}, true);
    EXPECT_EQ(slider->Value(), 5);
    events.ProcessPointer({425, 300}, true);
    EXPECT_NEAR(slider->Value(), 6, 1e-4f);
}

TEST_F(SliderTest, SetValueClampsAndWithoutNotifyStaysQuiet) {
    slider->SetValueWithoutNotify(4);
    EXPECT_TRUE(heard.empty());
    EXPECT_NEAR(fill->AnchorMax().x, 0.4f, 1e-5f);
    // Going from 4 to the clamped 0 is a real change and is heard once, as 0 and not as the -3
    // asked for.
    slider->SetValue(-3);
    EXPECT_EQ(slider->Value(), 0);
    slider->SetValue(0);  // no change, no notice
    EXPECT_EQ(heard, (std::vector<float>{0}));
    slider->SetDirection(Slider::Direction::RightToLeft);
    slider->SetValue(2.5f);
    // Right to left, the fill grows from the right edge: a quarter of the range covers 0.75 to 1.
    EXPECT_NEAR(fill->AnchorMin().x, 0.75f, 1e-5f);
    EXPECT_NEAR(fill->AnchorMax().x, 1, 1e-5f);
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
    slider->SetInteractable(false);
    // On an interactable slider this press would give 7.5.
    events.ProcessPointer({450, 300}, true);
    EXPECT_EQ(slider->Value(), 0);
}
}  // namespace

#include "engine/ui/FocusNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
// A slot that takes clicks itself, without being a button.
class ClickSlot final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override {
        ++clicks;
        at = eventData.position;
    }
    int clicks = 0;
    Vector2 at;
};

// A 600 x 400 window in the middle of the 800 x 600 screen. Its buttons, centres relative to the
// window's centre:
//   A (-100, 50)   B (0, 50)   C (100, 50)
//          N (-40, -15)
//   D (-100, -50)  E (0, -50)  F (100, -50)
class FocusNavigatorTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        window = &Element("Window", nullptr, {0, 0}, {600, 400});
        for (const auto& [name, x, y] : std::vector<std::tuple<std::string, float, float>>{
                 {"A", -100, 50}, {"B", 0, 50}, {"C", 100, 50}, {"N", -40, -15}, {"D", -100, -50}, {"E", 0, -50}, {"F", 100, -50}}) {
            Button& button = *Panel(name, &window->transform(), {x, y}, {40, 30}).gameObject().AddComponent<Button>();
            button.AddListener([this, name] { clicked.push_back(name); });
        }
        navigator.SetRoot(&window->transform());
    }
    Component* Named(const std::string& name) {
        GameObject* object = scene.Find("Canvas/Window/" + name);
        return object ? object->GetComponent<Selectable>() : nullptr;
    }
    std::string FocusedName() const {
        const Component* focused = navigator.Focused();
        return focused ? focused->gameObject().Name() : "none";
    }

    RectTransform* window = nullptr;
    FocusNavigator navigator;
    std::vector<std::string> clicked;
};

TEST_F(FocusNavigatorTest, AStepGoesToTheNearestControlThatWayAndStopsAtTheEdge) {
    struct Case {
        const char* from;
        FocusDirection direction;
        const char* to;
    };
    const Case cases[] = {
        {"B", FocusDirection::Left, "A"},
        {"B", FocusDirection::Right, "C"},
        // N is nearer than E and within 45 degrees of straight down.
        {"B", FocusDirection::Down, "N"},
        // Nothing above: the focus stays, it does not wrap to the bottom row.
        {"B", FocusDirection::Up, "B"},
        {"A", FocusDirection::Left, "A"},
        {"F", FocusDirection::Right, "F"},
        // Straight ahead beats the closer control further aside (N is 60 along, 65 across).
        {"A", FocusDirection::Right, "B"},
        {"A", FocusDirection::Down, "N"},
        // Nothing within 45 degrees below N: the one least off the line.
        {"N", FocusDirection::Down, "E"},
        {"E", FocusDirection::Up, "B"},
    };
    for (const Case& c : cases) {
        navigator.Focus(Named(c.from));
        const bool moved = navigator.Move(c.direction);
        EXPECT_EQ(FocusedName(), c.to) << c.from << " " << static_cast<int>(c.direction);
        EXPECT_EQ(moved, std::string(c.from) != c.to) << c.from;
    }
}

TEST_F(FocusNavigatorTest, TheFirstStepFocusesTheTopLeftControlAndAcceptClicksIt) {
    EXPECT_FALSE(navigator.Accept());  // nothing focused yet
    EXPECT_TRUE(navigator.Move(FocusDirection::Down));
    EXPECT_EQ(FocusedName(), "A");
    EXPECT_TRUE(navigator.Accept());
    navigator.Move(FocusDirection::Right);
    EXPECT_TRUE(navigator.Accept());
    EXPECT_EQ(clicked, (std::vector<std::string>{"A", "B"}));
}

TEST_F(FocusNavigatorTest, DisabledInactiveAndBlockedControlsAreSkipped) {
    static_cast<Selectable*>(Named("B"))->SetInteractable(false);
    Named("C")->gameObject().SetActive(false);
    // E sits under a canvas group that takes no input.
    GameObject& group = *GameObject::Create("Group", &window->transform());
    RectTransform::Of(group);
    group.AddComponent<CanvasGroup>()->SetInteractable(false);
    Named("E")->transform().SetParent(&group.transform(), false);
    navigator.Focus(Named("A"));
    navigator.Move(FocusDirection::Right);
    EXPECT_EQ(FocusedName(), "F");
    // A control that becomes disabled while focused loses the focus; the next step starts over.
    static_cast<Selectable*>(Named("F"))->SetInteractable(false);
    EXPECT_EQ(navigator.Focused(), nullptr);
    EXPECT_FALSE(navigator.Accept());
    navigator.Move(FocusDirection::Up);
    EXPECT_EQ(FocusedName(), "A");
}

TEST_F(FocusNavigatorTest, ANewRootForgetsTheFocusAndControlsOutsideItAreNotReached) {
    RectTransform& other = Element("Other", nullptr, {0, 250}, {200, 60});
    Panel("Outside", &other.transform(), {0, 0}, {40, 30}).gameObject().AddComponent<Button>();
    navigator.Focus(Named("B"));
    navigator.Move(FocusDirection::Up);  // Outside is above B, but in another window
    EXPECT_EQ(FocusedName(), "B");
    navigator.SetRoot(&other.transform());
    EXPECT_EQ(navigator.Focused(), nullptr);
    navigator.Move(FocusDirection::Left);
    EXPECT_EQ(FocusedName(), "Outside");
}

TEST_F(FocusNavigatorTest, TogglesFlipAndClickHandlersHearAClickInTheirMiddle) {
    Toggle& toggle = *Panel("Toggle", &window->transform(), {0, 150}, {40, 30}).gameObject().AddComponent<Toggle>();
    ClickSlot& slot = *Element("Slot", &window->transform(), {200, 150}, {60, 60}).gameObject().AddComponent<ClickSlot>();
    navigator.Focus(&toggle);
    ASSERT_TRUE(navigator.Accept());
    EXPECT_FALSE(toggle.IsOn());
    navigator.Move(FocusDirection::Right);
    EXPECT_EQ(navigator.Focused(), &slot);
    ASSERT_TRUE(navigator.Accept());
    EXPECT_EQ(slot.clicks, 1);
    EXPECT_NEAR(slot.at.x, 600, 0.01f);  // window centre 400 + 200
    EXPECT_NEAR(slot.at.y, 450, 0.01f);
}

TEST_F(FocusNavigatorTest, AFocusedSliderTakesItsOwnAxis) {
    Slider& slider = *Panel("Volume", &window->transform(), {0, 150}, {200, 20}).gameObject().AddComponent<Slider>();
    slider.SetMaxValue(2);
    slider.SetValue(1.7f);
    navigator.Focus(&slider);
    // Tenths of the range, up to the end; at the end the focus stays on the slider.
    EXPECT_TRUE(navigator.Move(FocusDirection::Right));
    EXPECT_NEAR(slider.Value(), 1.9f, 1e-5f);
    navigator.Move(FocusDirection::Right);
    navigator.Move(FocusDirection::Right);
    EXPECT_NEAR(slider.Value(), 2, 1e-5f);
    EXPECT_EQ(navigator.Focused(), &slider);
    navigator.Move(FocusDirection::Left);
    EXPECT_NEAR(slider.Value(), 1.8f, 1e-5f);
    slider.SetWholeNumbers(true);
    slider.SetDirection(Slider::Direction::RightToLeft);
    slider.SetValue(1);
    navigator.Move(FocusDirection::Right);  // a reversed slider grows to the left
    EXPECT_NEAR(slider.Value(), 0, 1e-5f);
    // The other axis leaves it.
    navigator.Move(FocusDirection::Down);
    EXPECT_EQ(FocusedName(), "B");
}

TEST_F(FocusNavigatorTest, AControlBelowTheViewOfAScrollViewIsScrolledIntoSight) {
    RectTransform& view = Element("Scroll", &window->transform(), {0, 0}, {200, 100});
    ScrollRect& scroll = *view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Element("Content", &view.transform(), {0, 0}, {200, 300});
    content.SetAnchorMin({0.5f, 1});
    content.SetAnchorMax({0.5f, 1});
    content.SetPivot({0.5f, 1});
    scroll.SetContent(&content);
    scroll.SetViewport(&view);
    scroll.SetHorizontal(false);
    Button& low = *Panel("Low", &content.transform(), {0, 0}, {100, 40}).gameObject().AddComponent<Button>();
    RectTransform::Of(low.gameObject()).SetAnchorMin({0.5f, 0});
    RectTransform::Of(low.gameObject()).SetAnchorMax({0.5f, 0});
    RectTransform::Of(low.gameObject()).SetAnchoredPosition({0, 30});  // 30 above the content's bottom
    const Rect viewRect = view.ScreenRect();
    ASSERT_LT(RectTransform::Of(low.gameObject()).ScreenRect().y, viewRect.y);  // out of sight
    navigator.Focus(&low);
    const Rect shown = RectTransform::Of(low.gameObject()).ScreenRect();
    EXPECT_GE(shown.y, viewRect.y - 0.01f);
    EXPECT_LE(shown.y + shown.height, viewRect.y + viewRect.height + 0.01f);
    EXPECT_NEAR(shown.y, viewRect.y, 0.01f);  // just far enough: its bottom edge on the view's
}

TEST_F(FocusNavigatorTest, TheFrameCoversTheFocusedControlAndHidesWithoutOne) {
    RectTransform& frame = Element("Frame", nullptr, {0, 0}, {10, 10});
    navigator.PlaceFrame(frame);
    EXPECT_FALSE(frame.gameObject().ActiveSelf());
    navigator.Focus(Named("F"));
    navigator.PlaceFrame(frame, 4);
    EXPECT_TRUE(frame.gameObject().ActiveSelf());
    ExpectRect(frame.ScreenRect(), {500 - 24, 250 - 19, 48, 38});
}
}  // namespace

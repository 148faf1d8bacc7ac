/*
 * Feeds the event system pointer samples, a position plus whether the button is held, and checks
 * which object is hit and which handlers hear of it. ProcessPointer judges a sample against the
 * ones before it, so the order of calls within a test matters: a press, some moves and a release
 * together make a click or a drag. Journals and counters on the objects record what arrives, and
 * buttons and toggles report through listeners. The world tests add a physics world and a main
 * camera, to cover objects that have a collider but no graphic.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
// Writes down the pointer events its object receives.
struct PointerJournal : Component,
                        IPointerEnterHandler,
                        IPointerExitHandler,
                        IBeginDragHandler,
                        IDragHandler,
                        IEndDragHandler {
    // Borrowed from the test, which must set it before the first pointer event: Note uses it
    // unchecked.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(Name() + "." + what); }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
};

class EventSystemTest : public UiFixture {};

// Counts the presses its object takes.
struct PressTaker : Component, IPointerDownHandler {
    int presses = 0;
    void OnPointerDown(PointerEventData&) override { ++presses; }
};

// A physics world seen by a main camera at the origin, for objects of the world under the pointer.
class WorldPointerTest : public UiFixture {
protected:
    // The base fixture is set up first, then the world is made current and the camera tagged, so
    // that both are in place before a test asks what lies under the pointer.
    void SetUp() override {
        UiFixture::SetUp();
        world.MakeCurrent();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
    }
    // A static circle at `at`; with `takesPresses`, its object takes pointer presses.
    GameObject* Disc(const std::string& name, Vector2 at, float radius, bool takesPresses) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition({at.x, at.y, 0});
        o->AddComponent<CircleCollider2D>()->SetRadius(radius);
        if (takesPresses) o->AddComponent<PressTaker>();
        return o;
    }
    // Lets the tests speak in world units: the camera does the conversion, so no expected value
    // depends on its zoom.
    Vector2 OnScreen(Vector2 at) const { return Vector2(camera->WorldToScreenPoint({at.x, at.y, 0})); }

    PhysicsWorld world;
    Camera* camera = nullptr;
};

TEST_F(EventSystemTest, LaterSiblingIsHitFirstAndPointerPassesThroughWhatDoesNotCatchIt) {
    Image& back = Panel("back", nullptr, {0, 0}, {200, 200});
    Image& front = Panel("front", nullptr, {0, 0}, {100, 100});
    const Vector2 centre{400, 300};
    EXPECT_EQ(events.RaycastTop(centre), &front.gameObject());
    // RaycastAll reports what lies beneath the top element too, here front and back.
    ASSERT_EQ(events.RaycastAll(centre).size(), 2u);

    // Sibling order alone decides between the two: as first sibling, front falls behind back
    // although nothing has moved. It is put back last because the steps below need it on top
    // again.
    front.transform().SetAsFirstSibling();
    EXPECT_EQ(events.RaycastTop(centre), &back.gameObject());
    front.transform().SetAsLastSibling();

    front.SetRaycastTarget(false);
    EXPECT_EQ(events.RaycastTop(centre), &back.gameObject());
    front.SetRaycastTarget(true);

    auto* group = front.gameObject().AddComponent<CanvasGroup>();
    // Here the image remains a raycast target and the group above it lets the pointer through.
    // Each way of stepping aside is undone before the next, so that one cause is tested at a time.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(events.RaycastTop(centre), &back.gameObject());
    group->SetBlocksRaycasts(true);

    front.gameObject().SetActive(false);
    EXPECT_EQ(events.RaycastTop(centre), &back.gameObject());
    // The back panel spans x 300..500 and y 200..400, so (10, 10) hits nothing and the answer is
    // null.
    EXPECT_EQ(events.RaycastTop({10, 10}), nullptr);
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTop) {
    Image& lower = Panel("lower", nullptr, {0, 0}, {100, 100});
    GameObject* overlayObject = GameObject::Create("Overlay");
    // The fixture's canvas sorts between the two values used here: 5 puts the overlay above it and
    // -1 below. The order of canvases is looked at before the order of siblings inside them.
    overlayObject->AddComponent<Canvas>()->SetSortingOrder(5);
    Image& upper = *GameObject::Create("upper", &overlayObject->transform())->AddComponent<Image>();
    EXPECT_EQ(events.RaycastTop({400, 300}), &upper.gameObject());
    overlayObject->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(events.RaycastTop({400, 300}), &lower.gameObject());
}

TEST_F(EventSystemTest, PointerOverUiQueryAnswersThroughInput) {
    Panel("panel", nullptr, {0, 0}, {100, 100});
    events.InstallPointerQuery();
    EXPECT_TRUE(Input::IsScreenPointOverUi({400, 300}));
    EXPECT_FALSE(Input::IsScreenPointOverUi({10, 10}));
    // The query is held by Input and not by this test, so it is taken out before the fixture's
    // event system goes away; otherwise later tests would still ask it.
    Input::SetPointerOverUiQuery(nullptr);
}

TEST_F(EventSystemTest, ClickFiresOnceOnlyWhenPressAndReleaseAreOnTheSameButton) {
    Image& leftImage = Panel("left", nullptr, {-100, 0}, {100, 50});
    Image& rightImage = Panel("right", nullptr, {100, 0}, {100, 50});
    auto* left = leftImage.gameObject().AddComponent<Button>();
    auto* right = rightImage.gameObject().AddComponent<Button>();
    int leftClicks = 0, rightClicks = 0;
    left->AddListener([&] { ++leftClicks; });
    right->AddListener([&] { ++rightClicks; });

    Click({300, 300});
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);

    // Down on the left button, up on the right one.
    events.ProcessPointer({300, 300}, true);
    // The press belongs to the left button (x 250..350) and the release lands on the right one (x
    // 450..550), so neither of them counts a click.
    events.ProcessPointer({500, 300}, true);
    events.ProcessPointer({500, 300}, false);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);

    // A press on a child image reaches the button on its parent.
    Panel("label", &leftImage.transform(), {0, 0}, {40, 20});
    Click({300, 300});
    EXPECT_EQ(leftClicks, 2);

    // Two separate switches can silence a button. First its own flag is turned off; then that flag
    // is on again but the canvas group on the same object says no. The count stays at 2 both
    // times, and Press, called from code, is refused as well and returns false.
    left->SetInteractable(false);
    Click({300, 300});
    EXPECT_EQ(leftClicks, 2);
    left->SetInteractable(true);
    leftImage.gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Click({300, 300});
    EXPECT_EQ(leftClicks, 2);
    EXPECT_FALSE(left->Press());
}

TEST_F(EventSystemTest, ButtonTintFollowsHoverPressAndDisabledStates) {
    Image& image = Panel("button", nullptr, {0, 0}, {100, 50});
    auto* button = image.gameObject().AddComponent<Button>();
    ColorBlock colors;
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {0.2f, 0.2f, 0.2f, 1};
    button->SetColors(colors);
    EXPECT_EQ(image.Tint(), Color::White());
    events.ProcessPointer({400, 300}, false);
    EXPECT_EQ(image.Tint(), colors.highlightedColor);
    events.ProcessPointer({400, 300}, true);
    EXPECT_EQ(image.Tint(), colors.pressedColor);
    // Sliding off while still held drops the pressed tint at once, without waiting for the
    // release.
    events.ProcessPointer({10, 10}, true);
    EXPECT_EQ(image.Tint(), Color::White());
    // Let go before disabling, so that the last tint comes from the disabled state and not from an
    // unfinished press.
    events.ProcessPointer({10, 10}, false);
    button->SetInteractable(false);
    EXPECT_EQ(image.Tint(), colors.disabledColor);
    // The game's own colour stays apart from the tint.
    image.SetColor(Color::Red());
    // The drawn colour is the product of both, channel by channel: red (1, 0, 0) times the
    // disabled tint 0.2 gives (0.2, 0, 0).
    EXPECT_EQ(image.DrawColor(1), (Color{0.2f, 0, 0, 1}));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerAcrossNestedElements) {
    std::vector<std::string> log;
    Image& outer = Panel("outer", nullptr, {0, 0}, {300, 300});
    Image& inner = Panel("inner", &outer.transform(), {0, 0}, {100, 100});
    outer.gameObject().AddComponent<PointerJournal>()->log = &log;
    inner.gameObject().AddComponent<PointerJournal>()->log = &log;

    events.ProcessPointer({500, 300}, false);  // over outer only
    events.ProcessPointer({400, 300}, false);  // into inner, still over outer
    events.ProcessPointer({10, 10}, false);    // out of both
    // Moving onto a child does not leave its parent, so there is no outer.Exit between the two
    // Enters. On the way out the inner element is told first.
    EXPECT_EQ(log, (std::vector<std::string>{"outer.Enter", "inner.Enter", "inner.Exit", "outer.Exit"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndCancelsTheClickOfThePressedButton) {
    std::vector<std::string> log;
    Image& list = Panel("list", nullptr, {0, 0}, {300, 300});
    list.gameObject().AddComponent<PointerJournal>()->log = &log;
    Image& item = Panel("item", &list.transform(), {0, 0}, {100, 50});
    // The item has a button but no drag handler, so a drag that starts on it goes up to the list,
    // which has one.
    auto* button = item.gameObject().AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });

    events.ProcessPointer({400, 300}, true);
    events.ProcessPointer({405, 300}, true);  // under the threshold
    EXPECT_FALSE(events.Pointer().dragging);
    // Now 12 units from the press, where 5 was still too few. From here on the gesture is a drag,
    // and the release ends it without a click, although the pointer is still over the button.
    events.ProcessPointer({412, 300}, true);
    EXPECT_TRUE(events.Pointer().dragging);
    events.ProcessPointer({412, 300}, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"list.Enter", "list.BeginDrag", "list.Drag", "list.EndDrag"}));

    // A small wobble under the threshold still clicks.
    events.ProcessPointer({400, 300}, true);
    // The distance is measured from the press in both axes together: 4 across and 3 up make 5,
    // again under the threshold.
    events.ProcessPointer({404, 303}, true);
    events.ProcessPointer({404, 303}, false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndHidesItsCheckMark) {
    Image& box = Panel("box", nullptr, {0, 0}, {40, 40});
    Image& check = Panel("check", &box.transform(), {0, 0}, {30, 30});
    // Keeps the pointer on the box itself, as the mark lies right over its middle.
    check.SetRaycastTarget(false);
    auto* toggle = box.gameObject().AddComponent<Toggle>();
    toggle->SetGraphic(&check);
    std::vector<bool> heard;
    toggle->onValueChanged.Add([&](bool on) { heard.push_back(on); });

    Click({400, 300});
    // The toggle starts out on, so the first click turns it off.
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check.Enabled());
    Click({400, 300});
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetIsOnWithoutNotify(false);
    // Setting it without notice adds nothing to the list, yet the check mark still follows the new
    // state.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_FALSE(check.Enabled());
}

TEST_F(EventSystemTest, StepReadsThePointerThroughInput) {
    Image& image = Panel("button", nullptr, {0, 0}, {100, 50});
    auto* button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    InputState input;
    input.MakeCurrent();
    input.SetMousePosition({400, 300});
    input.SetMouseButton(0, true);
    // The mouse is set first, then BeginFrame opens the frame, then Step reads it. Press and
    // release need a frame each; set within the same one, the press would be overwritten before
    // Step could see it.
    input.BeginFrame();
    events.Step();
    input.SetMouseButton(0, false);
    input.BeginFrame();
    events.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(events.IsPointerOverGameObject());
}
TEST_F(WorldPointerTest, WhereNoGraphicCatchesThePointerTheNearestWorldObjectThatTakesItDoes) {
    // The near disc covers x 0..2 and the far one 1..3, so they overlap on 1..2. At 1.4 the
    // centres are 0.4 and 0.6 away, so near wins; at 1.8 they are 0.8 and 0.2 away, so far does.
    GameObject* near = Disc("near", {1, 0}, 1, true);
    GameObject* far = Disc("far", {2, 0}, 1, true);
    Disc("ground", {-1, 0}, 1, false);
    events.InstallPointerQuery();
    // Inside both takers: the one whose centre is nearer.
    EXPECT_EQ(events.RaycastTop(OnScreen({1.4f, 0})), near);
    EXPECT_EQ(events.RaycastTop(OnScreen({1.8f, 0})), far);
    // Colliders whose objects take no presses do not catch the pointer, nor does empty space.
    EXPECT_EQ(events.RaycastTop(OnScreen({-1.5f, 0})), nullptr);
    EXPECT_EQ(events.RaycastTop(OnScreen({0, 3})), nullptr);
    EXPECT_FALSE(Input::IsScreenPointOverUi(OnScreen({-1.5f, 0})));
    // A taker of the world counts as under the pointer, so controls beneath leave the press to it.
    EXPECT_TRUE(Input::IsScreenPointOverUi(OnScreen({1.4f, 0})));

    Click(OnScreen({1.4f, 0}));
    EXPECT_EQ(near->GetComponent<PressTaker>()->presses, 1);
    EXPECT_EQ(far->GetComponent<PressTaker>()->presses, 0);

    // A graphic over it takes the pointer first.
    Image& panel = Panel("panel", nullptr, {0, 0}, {2000, 2000});
    EXPECT_EQ(events.RaycastTop(OnScreen({1.4f, 0})), &panel.gameObject());
    Click(OnScreen({1.4f, 0}));
    EXPECT_EQ(near->GetComponent<PressTaker>()->presses, 1);
    Input::SetPointerOverUiQuery(nullptr);

    // Without a main camera the world is not looked at.
    panel.gameObject().SetActive(false);
    // Only the component is switched off; its object and the MainCamera tag stay in place.
    camera->SetEnabled(false);
    EXPECT_EQ(events.RaycastWorld({400, 300}), nullptr);
}

}  // namespace

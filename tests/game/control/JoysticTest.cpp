// The on-screen joystick read from the engine's real input: fingers fed into InputState between
// frames, and a real canvas with a button where a finger must not start a drag.

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "game/control/ControlComponents.h"
#include "game/control/Joystic.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

constexpr float Tolerance = 1e-3f;

class JoysticTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        joystick = GameObject::Create("Joystic")->AddComponent<Joystic>();
    }

    InputState& input() { return engine->GetInput(); }
    // A finger goes down, one frame passes, then it drags by `drag` and another frame passes.
    void Drag(Vector2 from, Vector2 drag, int finger = 0) {
        // The frame between press and move is needed: the joystick takes its start point from the
        // press, and the drag is measured from there. Without it, press and move would arrive
        // together in one frame.
        input().TouchDown(finger, from);
        Step();
        input().TouchMove(finger, from + drag);
        Step();
    }
    static Vector2 ScreenPosition(GameObject* picture) { return RectTransform::Of(*picture).ScreenPosition(); }

    Joystic* joystick = nullptr;
    const Vector2 centre{640, 360};
};

TEST_F(JoysticTest, AnyDragIsAFullLengthDirectionWithTheKnobHeldWithinTheRadius) {
    struct Case {
        Vector2 drag;
        Vector2 knobFromShadow;
    };
    // Each component of a 60-pixel vector at 45 degrees, about 42.43.
    const float d = 60 / std::sqrt(2.f);
    // The knob follows the finger up to 60 pixels from its shadow and stops there: a drag of 200
    // shows 60, one of 2 shows 2, one of exactly 60 is untouched. The diagonal (-100, 100) is
    // about 141 long and is scaled down to 60 without changing its angle.
    for (const Case& c : {Case{{200, 0}, {60, 0}}, Case{{2, 0}, {2, 0}}, Case{{0, -30}, {0, -30}},
                          Case{{-100, 100}, {-d, d}}, Case{{60, 0}, {60, 0}}}) {
        SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << ", " << c.drag.y);
        Drag(centre, c.drag);
        ASSERT_TRUE(joystick->InUse());
        // Direction() is the raw drag in pixels, without the radius limit, while GetDirection() is
        // the same drag scaled to length 1. A drag of 2 pixels therefore steers as strongly as one
        // of 200.
        EXPECT_NEAR(Joystic::Direction().x, c.drag.x, Tolerance);
        EXPECT_NEAR(Joystic::Direction().y, c.drag.y, Tolerance);
        const Vector2 unit = c.drag.Normalized();
        EXPECT_NEAR(Joystic::GetDirection().x, unit.x, Tolerance);
        EXPECT_NEAR(Joystic::GetDirection().y, unit.y, Tolerance);
        EXPECT_NEAR(Joystic::GetDirection().Magnitude(), 1, Tolerance) << "there is no dead zone";

        ASSERT_TRUE(joystick->Knob()->ActiveSelf());
        ASSERT_TRUE(joystick->KnobShadow()->ActiveSelf());
        const Vector2 shadow = ScreenPosition(joystick->KnobShadow());
        EXPECT_NEAR(shadow.x, centre.x, Tolerance);
        EXPECT_NEAR(shadow.y, centre.y, Tolerance);
        const Vector2 knob = ScreenPosition(joystick->Knob()) - shadow;
        EXPECT_NEAR(knob.x, c.knobFromShadow.x, Tolerance);
        EXPECT_NEAR(knob.y, c.knobFromShadow.y, Tolerance);

        // The finger is lifted and two frames pass, so the next case starts from a released
        // joystick and a new start point.
        input().TouchUp(0, centre + c.drag);
        Step(2);
    }
}

TEST_F(JoysticTest, LiftingTheFingerReleasesAndHidesTheKnobs) {
    Drag(centre, {80, 10});
    input().TouchUp(0, centre + Vector2{80, 10});
    Step();
    EXPECT_FALSE(joystick->InUse());
    // Both directions are static and read by others without a joystick at hand, so they have to go
    // back to zero on release, as do the stored start and current positions.
    EXPECT_EQ(Joystic::Direction(), Vector2{});
    EXPECT_EQ(Joystic::GetDirection(), Vector2{});
    EXPECT_EQ(joystick->StartMousePosition(), Vector2{});
    EXPECT_EQ(joystick->CurrentMousePosition(), Vector2{});
    EXPECT_FALSE(joystick->Knob()->ActiveSelf());
    EXPECT_FALSE(joystick->KnobShadow()->ActiveSelf());
}

TEST_F(JoysticTest, AFingerHeldStillKeepsTheDrag) {
    Drag(centre, {-40, 0});
    Step(5);  // the finger stays where it is: stationary frames
    EXPECT_TRUE(joystick->InUse());
    EXPECT_EQ(Joystic::GetDirection(), (Vector2{-1, 0}));
}

TEST_F(JoysticTest, ASecondFingerReleasesAndTheFirstNoLongerDrives) {
    Drag(centre, {100, 0});
    ASSERT_TRUE(joystick->InUse());
    // A second touch ends the drag even though the first finger is still down.
    input().TouchDown(1, {100, 100});
    Step();
    EXPECT_FALSE(joystick->InUse());
    EXPECT_EQ(Joystic::Direction(), Vector2{});
    EXPECT_FALSE(joystick->Knob()->ActiveSelf());

    // With the second finger gone the first one has no start of its own any more.
    input().TouchUp(1, {100, 100});
    Step();
    // The first finger never left the screen, so it sends a move but no new press. Without a press
    // there is no start point, and the move must not wake the joystick.
    input().TouchMove(0, centre + Vector2{150, 0});
    Step();
    EXPECT_FALSE(joystick->InUse());
    EXPECT_EQ(Joystic::Direction(), Vector2{});
}

TEST_F(JoysticTest, AFingerThatLandsOnAButtonNeverDrivesIt) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* button = GameObject::Create("Button", &canvas->transform());
    // The 100 x 100 button covers 590 to 690 across and 310 to 410 down, so a finger at (640, 360)
    // lands on it. The drag then ends at x = 840, outside the button, and must still be ignored:
    // where the finger went down decides.
    RectTransform::Of(*button).SetSizeDelta({100, 100});  // centred on the screen
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    int clicks = 0;
    // The list is static and the lambda refers to a local counter, so the callback is removed at
    // the end of the test; left in place it would write to a dead variable.
    const CallbackId id = Joystic::OnClick.Add([&] { ++clicks; });

    Drag(centre, {200, 0});
    Step();
    EXPECT_FALSE(joystick->InUse());
    EXPECT_EQ(Joystic::Direction(), Vector2{});
    EXPECT_EQ(clicks, 0);

    // The same drag from a free part of the screen works, and announces the tap.
    input().TouchUp(0, centre + Vector2{200, 0});
    Step(2);
    Drag({200, 200}, {0, 50});
    EXPECT_TRUE(joystick->InUse());
    EXPECT_EQ(Joystic::GetDirection(), (Vector2{0, 1}));
    // One click for the drag from free ground; the press on the button added none.
    EXPECT_EQ(clicks, 1);
    Joystic::OnClick.Remove(id);
}

TEST_F(JoysticTest, TheMouseIsTheFinger) {
    input().SetMousePosition(centre);
    input().SetMouseButton(0, true);
    // The pressed button needs its own frame before the mouse moves, just as a finger does in
    // Drag.
    Step();
    input().SetMousePosition(centre + Vector2{0, -90});
    Step();
    EXPECT_TRUE(joystick->InUse());
    EXPECT_EQ(Joystic::GetDirection(), (Vector2{0, -1}));
    input().SetMouseButton(0, false);
    Step();
    EXPECT_FALSE(joystick->InUse());
}

TEST_F(JoysticTest, AJoystickThatGoesAwayLetsGo) {
    Drag(centre, {100, 0});
    ASSERT_NE(Joystic::Direction(), Vector2{});
    // Destroyed in the middle of a drag with no finger lifted: the static direction would outlive
    // the object and keep steering unless the joystick clears it on its way out.
    GameObject::Destroy(&joystick->gameObject());
    Step();
    EXPECT_EQ(Joystic::Direction(), Vector2{});
}

TEST_F(JoysticTest, AuthoredPicturesAndRadiusComeFromTheTemplate) {
    UiComponents::Register();
    ControlComponents::Register();
    TemplateLibrary library;
    library.Add("ui/Joystic", nlohmann::json::parse(R"({"name": "Joystic",
        "components": [{"type": "Canvas"}, {"type": "Joystic", "radius": 40, "knob": "knob", "knobShadow": "shadow"}],
        "children": [{"name": "shadow", "components": [{"type": "RectTransform"}]},
                     {"name": "knob", "components": [{"type": "RectTransform"}]}]})"));
    // The fixture's joystick goes first, with a frame to finish its removal, because the direction
    // is shared by all joysticks and two of them would react to the same finger.
    GameObject::Destroy(&joystick->gameObject());
    Step();
    auto* authored = library.Instantiate("ui/Joystic")->GetComponent<Joystic>();
    EXPECT_EQ(authored->Radius(), 40);
    EXPECT_EQ(authored->Knob()->Name(), "knob");
    EXPECT_EQ(authored->KnobShadow()->Name(), "shadow");
    EXPECT_FALSE(authored->Knob()->ActiveSelf()) << "hidden until a finger drags";
    Drag(centre, {100, 0});
    // The drag of 100 is held at the authored radius of 40 instead of the 60 seen with the default
    // joystick.
    EXPECT_NEAR((ScreenPosition(authored->Knob()) - ScreenPosition(authored->KnobShadow())).x, 40, Tolerance);
}

}  // namespace

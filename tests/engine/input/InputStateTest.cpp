/*
 * Feeds keys, mouse, touches, scroll and pad input into an InputState and checks what game code
 * then reads, mostly through the static Input facade. The facade answers from the state made
 * current, so the fixture calls MakeCurrent before each test and AxisTest does it for a state of
 * its own. A frame is played as feeding events, reading, then calling BeginFrame, which ends
 * edges, deltas and scroll but leaves held keys and live touches in place. The pointer query is
 * installed on Input, not on the state, so the fixture has to clear it separately.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/input/Input.h"

namespace {
// A fresh state made current for the facade, so tests never see each other's keys.
class InputStateTest : public ::testing::Test {
protected:
    void SetUp() override { state.MakeCurrent(); }
    // The query may capture a test's locals by reference, as the pointer test does with its
    // vector, so it must not stay installed once that test is over.
    void TearDown() override { Input::SetPointerOverUiQuery(nullptr); }

    // Lists the phases in touch order, so one comparison checks the number of touches, their order
    // and their phases.
    std::vector<TouchPhase> Phases() const {
        std::vector<TouchPhase> phases;
        for (const Touch& t : state.Touches()) phases.push_back(t.phase);
        return phases;
    }

    InputState state;
};

// The engine's order: events are fed, the frame reads them, then BeginFrame ends the frame's
// edges before the next events arrive.
TEST_F(InputStateTest, KeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    state.SetKey("space", true);
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("space"));
    EXPECT_TRUE(Input::AnyKeyDown());

    state.BeginFrame();
    state.SetKey("space", true);  // key repeat while held
    // An edge needs a change from up to down. The key was already down, so the second press sets
    // none.
    EXPECT_FALSE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("space"));
    EXPECT_FALSE(Input::AnyKeyDown());

    state.BeginFrame();
    state.SetKey("space", false);
    EXPECT_TRUE(Input::GetKeyUp("space"));
    EXPECT_FALSE(Input::GetKey("space"));

    state.BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp("space"));
    state.SetKey("space", false);  // a stray release
    EXPECT_FALSE(Input::GetKeyUp("space"));
}

TEST_F(InputStateTest, PressAndReleaseInOneFrameStillShowBothEdges) {
    state.SetKey("1", true);
    state.SetKey("1", false);
    // Edges are stored apart from the held flag: the release clears the flag at once, but the down
    // edge stays until BeginFrame. A quick tap is therefore seen even when the key is already up
    // at reading time.
    EXPECT_TRUE(Input::GetKeyDown("1"));
    EXPECT_TRUE(Input::GetKeyUp("1"));
    EXPECT_FALSE(Input::GetKey("1"));
    state.BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown("1"));
}

TEST_F(InputStateTest, UnknownNamesThrow) {
    EXPECT_THROW(state.SetKey("hyper", true), std::invalid_argument);
    // Names are case-sensitive: "space" is a key and "Space" is not.
    EXPECT_THROW(Input::GetKey("Space"), std::invalid_argument);
    EXPECT_THROW(Input::GetAxisRaw("Jump"), std::invalid_argument);
    EXPECT_THROW(Input::GetMouseButton(3), std::invalid_argument);
    // An index past the live touches throws out_of_range, unlike a bad name or button; callers
    // have to check TouchCount first.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    // EXPECT_THROW checks only the type, so the message is caught by hand. FAIL is reached when
    // nothing was thrown.
    try {
        Input::GetKeyDown("hyper");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "unknown key hyper");
    }
}

TEST(KeyCodeTest, EveryKeyNameGameCodeUsesResolvesAndRoundTrips) {
    for (const char* name : {"a", "z", "0", "9", "up", "down", "left", "right", "space", "return", "escape", "tab",
                             "backspace", "left shift", "f1", "f12", "`"}) {
        const auto key = KeyCodeFromName(name);
        // ASSERT stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(key) << name;
        EXPECT_EQ(KeyName(*key), name);
    }
    // These lookups answer with an empty result instead of throwing; the calls that take a name on
    // Input and InputState turn an unknown one into an exception.
    EXPECT_FALSE(KeyCodeFromName(""));
    EXPECT_EQ(KeyName(KeyCode::Count), "");
}

// One row of the table: the keys held, the stick and whether a pad is connected, then the two axis
// values expected from them.
struct AxisCase {
    std::vector<const char*> keys;
    Vector2 stick;
    bool pad;
    float horizontal;
    float vertical;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// AxisCase. A failing row is then printed as keys and stick.
void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << "keys";
    for (const char* key : c.keys) *os << " " << key;
    *os << ", stick (" << c.stick.x << ", " << c.stick.y << ")" << (c.pad ? " on a pad" : " without a pad");
}

class AxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisTest, KeysAndStickGiveTheRawAxes) {
    const AxisCase& c = GetParam();
    InputState state;
    state.MakeCurrent();
    // The connection is set before the stick, so that the row without a pad still reports one
    // afterwards. Unplugging last would drop the stick, and the row would no longer test that it
    // is ignored.
    state.SetGamepadConnected(c.pad);
    state.SetGamepadStick(c.stick);
    for (const char* key : c.keys) state.SetKey(key, true);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    // GetAxis gives the full raw value on the first read, with no ramp towards it.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
}

// Each direction counts once, however many of its keys are held: up, down and w give 0, not 1.
// With left held and a stick of (0.5, 0.1), horizontal comes from the stick as 0.5, while 0.1 lies
// in the dead zone and vertical falls back to the keys, 0. At 0.2 the keys still win, so left
// gives -1; 0.21 gets through, and unscaled.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisTest,
    ::testing::Values(AxisCase{{}, {}, false, 0, 0}, AxisCase{{"right"}, {}, false, 1, 0},
                      AxisCase{{"a", "w"}, {}, false, -1, 1}, AxisCase{{"left", "d"}, {}, false, 0, 0},
                      AxisCase{{"down", "s"}, {}, false, 0, -1}, AxisCase{{"up", "down", "w"}, {}, false, 0, 0},
                      // The stick overrides the keys beyond its dead zone, per axis.
                      AxisCase{{"left"}, {0.5f, 0.1f}, true, 0.5f, 0},
                      AxisCase{{"left", "up"}, {0.2f, -0.9f}, true, -1, -0.9f},
                      AxisCase{{}, {-0.21f, 1.f}, true, -0.21f, 1},
                      // A stick reported without a pad (unplugged) is ignored.
                      AxisCase{{"up"}, {0.9f, -0.9f}, false, 0, 1}));

TEST_F(InputStateTest, UnpluggingThePadDropsItsStick) {
    state.SetGamepadConnected(true);
    state.SetGamepadStick({1, 0});
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    state.SetGamepadConnected(false);
    // A stick without a pad reads as 0 anyway. Plugging in again shows that the old value was
    // cleared and not just hidden.
    state.SetGamepadConnected(true);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
}

TEST_F(InputStateTest, MouseActsAsFingerZeroThroughItsPhases) {
    state.SetMousePosition({100, 50});
    EXPECT_EQ(Input::TouchCount(), 0);

    state.SetMouseButton(0, true);
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 50));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    state.SetMousePosition({104, 50});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);  // for its whole first frame

    state.BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));

    state.BeginFrame();
    state.SetMousePosition({130, 40});
    state.SetMousePosition({164, 30});
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(164, 30));
    // The delta covers the whole frame, not the last event: from (104, 50) at the frame's start to
    // (164, 30) is (60, -20), over both moves.
    EXPECT_EQ(t.deltaPosition, Vector2(60, -20));

    state.BeginFrame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, Vector2());

    state.BeginFrame();
    state.SetMouseButton(0, false);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // An ended touch stays readable for the rest of its frame, and the next BeginFrame removes it.
    state.BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    state.SetMousePosition({0, 0});  // hovering moves no finger
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputStateTest, OtherMouseButtonsAreNotFingers) {
    state.SetMouseButton(1, true);
    state.SetMouseButton(2, true);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
}

TEST_F(InputStateTest, TapWithinOneFrameIsSeenBeganThenEnded) {
    // A console "touch down" and "touch up" with no frame between must not lose the tap.
    state.TouchDown(3, {10, 10});
    state.TouchUp(3, {12, 10});
    // The release is held back: the phase stays Began for this frame, though the position is
    // already that of the release. The next BeginFrame shows Ended and the one after removes the
    // touch.
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_EQ(state.Touches()[0].position, Vector2(12, 10));
    state.BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    state.BeginFrame();
    EXPECT_TRUE(Phases().empty());

    state.SetMouseButton(0, true);
    state.SetMouseButton(0, false);
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    state.BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
}

TEST_F(InputStateTest, TwoRealFingersKeepTheirIdsAndPhases) {
    state.TouchDown(7, {10, 10});
    state.BeginFrame();
    state.TouchDown(9, {300, 200});
    state.TouchMove(7, {20, 10});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 9);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Began}));

    state.BeginFrame();
    state.TouchCancel(7, {20, 10});
    state.TouchMove(7, {99, 99});  // a lifted finger moves no more
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Stationary}));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 10));

    state.BeginFrame();
    state.TouchMove(42, {1, 1});  // unknown fingers are ignored
    state.TouchUp(42, {1, 1});
    ASSERT_EQ(Input::TouchCount(), 1);
    // Finger 9 moved from index 1 to 0 when the canceled finger left. An index is good for one
    // frame; only fingerId follows a finger.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
}

TEST_F(InputStateTest, RealTouchesHideTheMouseFinger) {
    state.SetMouseButton(0, true);
    state.TouchDown(5, {1, 2});
    // Finger 0 was already there from the mouse press, and the real touch takes its place instead
    // of joining it.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);

    // While a real finger is down, pressing the mouse starts no finger 0.
    InputState other;
    other.TouchDown(5, {1, 2});
    other.SetMouseButton(0, true);
    other.TouchUp(5, {1, 2});
    // Finger 5 went down and up in one frame, so it needs two BeginFrame calls: one to show Ended,
    // one to leave. A touch still listed then could only be a finger 0 from the held mouse button.
    other.BeginFrame();
    other.BeginFrame();
    EXPECT_TRUE(other.Touches().empty());
}

TEST_F(InputStateTest, ResetReleasesEverythingButKeepsThePad) {
    state.SetGamepadConnected(true);
    state.SetKey("left", true);
    state.SetMouseButton(0, true);
    state.TouchDown(1, {5, 5});
    state.AddScroll({0, 2});
    state.Reset();
    EXPECT_FALSE(Input::GetKey("left"));
    // Reset lets keys go without an up edge, so game code does not take it for the player
    // releasing them.
    EXPECT_FALSE(Input::GetKeyUp("left"));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2());
    EXPECT_TRUE(Input::HasGamepad());
    state.SetMouseButton(0, false);  // the release of a button Reset let go of
    state.BeginFrame();
    EXPECT_FALSE(Input::GetKey("left"));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputStateTest, ScrollAddsUpWithinAFrame) {
    state.AddScroll({0, 1});
    state.AddScroll({0.5f, 1});
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.5f, 2));
    state.BeginFrame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2());
}

TEST_F(InputStateTest, PointerOverUiAsksTheInstalledQueryAtTheFirstFingerOrTheMouse) {
    EXPECT_FALSE(Input::IsPointerOverUi());  // no user interface installed
    std::vector<Vector2> asked;
    Input::SetPointerOverUiQuery([&](Vector2 p) {
        asked.push_back(p);
        // Stands in for an interface covering the left 100 pixels: 50 and 10 hit it, 500 does not.
        return p.x < 100;
    });
    state.SetMousePosition({50, 5});
    EXPECT_TRUE(Input::IsPointerOverUi());
    // The mouse still rests at x 50, but a live finger takes precedence, so the query is now asked
    // at 500.
    state.TouchDown(2, {500, 5});
    EXPECT_FALSE(Input::IsPointerOverUi());
    EXPECT_TRUE(Input::IsScreenPointOverUi({10, 10}));
    EXPECT_EQ(asked, (std::vector<Vector2>{{50, 5}, {500, 5}, {10, 10}}));
}

TEST_F(InputStateTest, RumbleReachesThePadOnlyWhenOneIsConnected) {
    std::vector<float> strengths;
    state.SetRumbleSink([&](float strength, float) { strengths.push_back(strength); });
    Input::Rumble(0.5f, 0.05f);
    EXPECT_TRUE(strengths.empty());
    EXPECT_FALSE(Input::HasGamepad());

    state.SetGamepadConnected(true);
    Input::Rumble(3.f, 0.05f);
    // The strength 3 is clamped to 1. The single entry also shows that the rumble sent without a
    // pad was dropped and not kept for later.
    EXPECT_EQ(strengths, std::vector<float>{1.f});
    EXPECT_FLOAT_EQ(state.LastRumble().seconds, 0.05f);
}

TEST(InputStateCurrentTest, FallsBackToTheDefaultWhenTheCurrentGoesAway) {
    // Taken before a local state is made current, so this is the default one.
    InputState& fallback = InputState::Current();
    {
        InputState local;
        local.MakeCurrent();
        local.SetKey("z", true);
        EXPECT_EQ(&InputState::Current(), &local);
        EXPECT_TRUE(Input::GetKey("z"));
    }
    // The end of the block destroyed the current state. Current must have let go of it, or the
    // facade would read a dead object.
    EXPECT_EQ(&InputState::Current(), &fallback);
    EXPECT_FALSE(Input::GetKey("z"));
}
}  // namespace

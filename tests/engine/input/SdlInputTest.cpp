/*
 * Builds SDL events by hand, passes them to SdlInput::Handle with a window size and checks the
 * InputState it writes to. The state is read directly, so it is not made current here. The events
 * test the conversion of key codes, of SDL's downward y to one that grows upward, and of finger
 * fractions to pixels. The pad test goes further and attaches a virtual joystick, because SdlInput
 * has to open a device before it accepts pad input; it is skipped where SDL offers none.
 */
#include "engine/input/SdlInput.h"

#include <gtest/gtest.h>

#include "engine/input/InputState.h"

namespace {
// The size behind the expected positions: a y of 100 from the top becomes 600 - 100 = 500 from the
// bottom.
constexpr Vector2Int Window{800, 600};

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// The which value tells a real mouse from SDL's echo of a touch, which carries SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, measured from the top left,
// not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // Must be declared before sdl: members are constructed in order, and sdl is built on this
    // state.
    InputState state;
    SdlInput sdl{state};
};

TEST_F(SdlInputTest, KeysMapByTheirCodeAndRepeatsAreIgnored) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    for (const Case& c : {Case{SDLK_w, KeyCode::W}, Case{SDLK_3, KeyCode::Alpha3}, Case{SDLK_LEFT, KeyCode::LeftArrow},
                          Case{SDLK_LSHIFT, KeyCode::LeftShift}, Case{SDLK_F11, KeyCode::F11},
                          Case{SDLK_BACKQUOTE, KeyCode::BackQuote}, Case{SDLK_KP_ENTER, KeyCode::Return}}) {
        EXPECT_TRUE(sdl.Handle(KeyEvent(SDL_KEYDOWN, c.sdl), Window));
        EXPECT_TRUE(state.KeyDown(c.key)) << KeyName(c.key);
    }
    state.BeginFrame();
    // W is still held from the loop above, and BeginFrame has ended its down edge, which a repeat
    // must not bring back.
    sdl.Handle(KeyEvent(SDL_KEYDOWN, SDLK_w, 1), Window);
    EXPECT_FALSE(state.KeyDown(KeyCode::W));
    sdl.Handle(KeyEvent(SDL_KEYUP, SDLK_w), Window);
    EXPECT_TRUE(state.KeyUp(KeyCode::W));
    EXPECT_FALSE(state.Key(KeyCode::W));
    // A key the game does not know is input all the same, and changes nothing.
    EXPECT_TRUE(sdl.Handle(KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK), Window));
    EXPECT_FALSE(SdlInput::KeyFromSdl(SDLK_CAPSLOCK));
}

TEST_F(SdlInputTest, MouseBecomesFingerZeroWithYUpFromTheBottom) {
    sdl.Handle(MouseMotion(100, 100), Window);
    EXPECT_EQ(state.MousePosition(), Vector2(100, 500));

    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 0), Window);
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Began);
    // The click carries its own position, so the mouse jumps here without a motion event. A y of 0
    // is the top edge, 600 from the bottom.
    EXPECT_EQ(state.Touches()[0].position, Vector2(200, 600));

    state.BeginFrame();
    sdl.Handle(MouseMotion(250, 100), Window);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Moved);
    // From (200, 600) to (250, 500): moving down on the screen gives a negative y.
    EXPECT_EQ(state.Touches()[0].deltaPosition, Vector2(50, -100));

    state.BeginFrame();
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 250, 100), Window);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);

    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0), Window);
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0), Window);
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0), Window);  // no game button
    EXPECT_TRUE(state.MouseButton(1));
    EXPECT_TRUE(state.MouseButton(2));
}

TEST_F(SdlInputTest, RealFingersArriveInWindowPixelsAndTheirMouseEchoIsIgnored) {
    sdl.Handle(Finger(SDL_FINGERDOWN, 4, 0.25f, 0.25f), Window);
    // SDL also reports the touch as a mouse click; it must not add a second finger or move the mouse.
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 150, SDL_TOUCH_MOUSEID), Window);
    sdl.Handle(MouseMotion(10, 10, SDL_TOUCH_MOUSEID), Window);
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].fingerId, 4);
    // 0.25 of 800 is 200, and 0.25 of 600 is 150 from the top, so 450 from the bottom.
    EXPECT_EQ(state.Touches()[0].position, Vector2(200, 450));
    EXPECT_FALSE(state.MouseButton(0));
    EXPECT_EQ(state.MousePosition(), Vector2());

    sdl.Handle(Finger(SDL_FINGERDOWN, 5, 1.f, 1.f), Window);
    state.BeginFrame();
    sdl.Handle(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f), Window);
    sdl.Handle(Finger(SDL_FINGERUP, 4, 0.25f, 0.25f), Window);
    ASSERT_EQ(state.Touches().size(), 2u);
    // Finger 4 keeps its place for the frame in which it ends, so finger 5 is still at index 1.
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(state.Touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(state.Touches()[1].position, Vector2(400, 300));
}

TEST_F(SdlInputTest, WheelStepsFollowTheDeviceDirection) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.5f;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    sdl.Handle(e, Window);
    e.wheel.preciseY = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    sdl.Handle(e, Window);
    // Flipped steps count with the opposite sign, and both events fall in one frame: 1.5 - 1 =
    // 0.5.
    EXPECT_EQ(state.ScrollDelta(), Vector2(0, 0.5f));
}

TEST_F(SdlInputTest, LosingFocusReleasesHeldKeys) {
    sdl.Handle(KeyEvent(SDL_KEYDOWN, SDLK_RIGHT), Window);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // False says that the event is not input, yet the state was still changed. A key let go while
    // another window has the focus may send no release here, so it would stay held without this.
    EXPECT_FALSE(sdl.Handle(e, Window));
    EXPECT_FALSE(state.Key(KeyCode::RightArrow));
}

TEST_F(SdlInputTest, PadEventsWithoutAnOpenPadChangeNothing) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The full deflection to the right, so a value that got through would be plain to see.
    e.caxis.value = 32767;
    EXPECT_TRUE(sdl.Handle(e, Window));
    EXPECT_EQ(state.GamepadStick(), Vector2());
    EXPECT_FALSE(sdl.HasPad());
}

// A virtual pad through SDL's own joystick layer: plugging, the stick, buttons and unplugging.
class SdlPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Hints for the joystick drivers have to be set before the subsystem starts.
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        // A skip in SetUp leaves out the test body, but TearDown still runs.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        desc.userdata = this;
        // SDL takes a plain function pointer, so the lambda can capture nothing and reaches the
        // fixture through userdata. Returning 0 reports success.
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<SdlPadTest*>(self)->rumbles.push_back({low, high});
            return 0;
        };
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        if (deviceIndex < 0 || !SDL_IsGameController(deviceIndex)) GTEST_SKIP() << "no virtual pads here";
    }
    void TearDown() override {
        if (deviceIndex >= 0) SDL_JoystickDetachVirtual(deviceIndex);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    struct Motors {
        Uint16 low, high;
    };
    std::vector<Motors> rumbles;
    // Stays -1 while no virtual pad is attached, which tells TearDown that there is nothing to
    // detach.
    int deviceIndex = -1;
    InputState state;
};

TEST_F(SdlPadTest, PluggedPadDrivesTheStickButtonsAndRumble) {
    SdlInput sdl(state);
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // For an added pad SDL puts the device index in which; the axis, button and removal events
    // carry the instance id instead.
    added.cdevice.which = deviceIndex;
    sdl.Handle(added, Window);
    ASSERT_TRUE(sdl.HasPad());
    EXPECT_TRUE(state.GamepadConnected());

    // Read while the pad is attached, because the removal event below needs the id after the
    // device is gone.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = id;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    axis.caxis.value = 32767;
    sdl.Handle(axis, Window);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    axis.caxis.value = -16384;  // pushed up
    sdl.Handle(axis, Window);
    EXPECT_FLOAT_EQ(state.AxisRaw("Horizontal"), 1);
    // SDL's y is negative upwards, so the sign is flipped. 16384 is only about half of the full
    // range, hence the tolerance.
    EXPECT_NEAR(state.AxisRaw("Vertical"), 0.5f, 1e-3f);

    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.which = id;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    sdl.Handle(button, Window);
    EXPECT_TRUE(state.KeyDown(KeyCode::LeftArrow));

    state.Rumble(0.5f, 0.1f);
    ASSERT_EQ(rumbles.size(), 1u);
    // Half of 65535 is 32767.5, rounded up to 0x8000, and both motors get the same strength.
    EXPECT_EQ(rumbles[0].low, 0x8000);
    EXPECT_EQ(rumbles[0].high, 0x8000);

    SDL_JoystickDetachVirtual(deviceIndex);
    // Keeps TearDown from detaching the pad a second time.
    deviceIndex = -1;
    // SDL's own event queue is not polled here, so the removal is handed over like the other
    // events.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = id;
    sdl.Handle(removed, Window);
    EXPECT_FALSE(state.GamepadConnected());
    EXPECT_FALSE(state.Key(KeyCode::LeftArrow));  // the held d-pad is let go with the pad
    EXPECT_FLOAT_EQ(state.AxisRaw("Horizontal"), 0);
}
}  // namespace

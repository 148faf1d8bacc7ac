/*
 * Translates SDL events into calls on the InputState held by reference, which must outlive this
 * object because the destructor still uses it. Handle takes one event at a time and brings keys,
 * pointer positions and stick values into the game's terms before passing them on. At most one pad
 * is open; events from other pads are consumed without effect, and the keys its buttons press are
 * remembered so that closing it can release them. Rumble runs the other way: the state calls back
 * into this object through a sink that lives exactly as long as it does.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace {
// One SDL key and the game key it stands for; several SDL keys may share a code, as both Enter
// keys do.
struct KeyRow {
    SDL_Keycode sdl;
    KeyCode key;
};

// Letters and digits follow the keyboard layout, so "w" is the key that types w.
constexpr KeyRow KeyTable[] = {
    {SDLK_UP, KeyCode::UpArrow},         {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},     {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_SPACE, KeyCode::Space},        {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_TAB, KeyCode::Tab},            {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_DELETE, KeyCode::Delete},      {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},          {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},      {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_LSHIFT, KeyCode::LeftShift},   {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},  {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},       {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_F1, KeyCode::F1},              {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},              {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},              {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},              {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},              {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},            {SDLK_F12, KeyCode::F12},
    {SDLK_BACKQUOTE, KeyCode::BackQuote},
};

// The pad's cross stands for the arrows, so menus and the hero answer a pad too; the other
// buttons press what the player's pad bindings say.
struct PadButtonRow {
    SDL_GameControllerButton button;
    KeyCode key;
};
constexpr PadButtonRow PadButtonTable[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UpArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::DownArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LeftArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::RightArrow},
};

// Buttons the player may rebind. The cross is absent, so its arrows stay fixed and
// PadButtonFromSdl finds nothing for it.
struct BindableButtonRow {
    SDL_GameControllerButton sdl;
    PadButton button;
};
constexpr BindableButtonRow BindableButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
};

// The raw range is lopsided: 32767 gives exactly 1, but -32768 gives slightly less than -1, which
// the clamp brings back.
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f); }

// SDL counts y down from the top edge: in a window 720 high, y 700 becomes 20 and y 0 becomes 720.
Vector2 WindowPoint(int x, int y, Vector2Int windowSize) {
    return {static_cast<float>(x), static_cast<float>(windowSize.y - y)};
}

// Mouse button index of the game (0 left, 1 right, 2 middle), or -1 for the others.
int GameButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}
}  // namespace

std::optional<PadButton> SdlInput::PadButtonFromSdl(SDL_GameControllerButton button) {
    for (const BindableButtonRow& row : BindableButtons)
        if (row.sdl == button) return row.button;
    return std::nullopt;
}

// The fixed cross is looked up first and the bindings only afterwards. A button in neither table,
// or one the bindings give no key, yields none.
std::optional<KeyCode> SdlInput::PadKey(const KeyBindings& bindings, SDL_GameControllerButton button) {
    for (const PadButtonRow& row : PadButtonTable)
        if (row.button == button) return row.key;
    const std::optional<PadButton> bindable = PadButtonFromSdl(button);
    return bindable ? bindings.KeyOfPadButton(*bindable) : std::nullopt;
}

SdlInput::SdlInput(InputState& state) : _state(state) {
    // The sink captures this object's address, so it must be taken back before the object dies.
    _state.SetRumbleSink([this](float strength, float seconds) { Rumble(strength, seconds); });
}

SdlInput::~SdlInput() {
    // Closing the pad still reports released keys to the state; a pad that was never opened makes
    // this a no-op.
    ClosePad();
    _state.SetRumbleSink(nullptr);
}

std::optional<KeyCode> SdlInput::KeyFromSdl(SDL_Keycode key) {
    // Relies on both enums listing letters and digits without gaps: SDLK_c is 2 past SDLK_a and
    // lands on KeyCode::C, and SDLK_3 lands on Alpha3.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    for (const KeyRow& row : KeyTable)
        if (row.sdl == key) return row.key;
    return std::nullopt;
}

bool SdlInput::Handle(const SDL_Event& event, Vector2Int windowSize) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is consumed here, so a held key reaches the state as one press and one
        // release.
        if (event.key.repeat) return true;
        if (const auto key = KeyFromSdl(event.key.keysym.sym)) _state.SetKey(*key, event.type == SDL_KEYDOWN);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
        _state.SetMousePosition(WindowPoint(event.motion.x, event.motion.y, windowSize));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return true;
        // The position goes first, so the state already has the place of the click when the button
        // changes. Buttons the game does not know still move the pointer.
        _state.SetMousePosition(WindowPoint(event.button.x, event.button.y, windowSize));
        const int button = GameButton(event.button.button);
        if (button >= 0) _state.SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
        Vector2 steps{event.wheel.preciseX, event.wheel.preciseY};
        // With flipped scrolling SDL reports the steps with the opposite sign; negating them gives
        // the same meaning on every setup.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        _state.AddScroll(steps);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touch coordinates run from 0 to 1 with y downwards: y 0.25 in a window 800 high becomes
        // 600.
        const Vector2 point{event.tfinger.x * static_cast<float>(windowSize.x),
                            (1.f - event.tfinger.y) * static_cast<float>(windowSize.y)};
        const int finger = static_cast<int>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN)
            _state.TouchDown(finger, point);
        else if (event.type == SDL_FINGERMOTION)
            _state.TouchMove(finger, point);
        else
            _state.TouchUp(finger, point);
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // Here the event carries a device index, as OpenPad expects, whereas the removal and pad
        // input events carry an instance id, which is compared with _padId.
        if (!_pad) OpenPad(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (_pad && event.cdevice.which == _padId) {
            ClosePad();
            OpenConnectedPad();  // another pad may still be plugged in
        }
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        if (!_pad || event.caxis.which != _padId) return true;
        // Each event reports a single axis, so the other one is kept from the state. Triggers and
        // the right stick match neither test and write the stick back unchanged.
        Vector2 stick = _state.GamepadStick();
        // The pad's y grows downwards; the game's grows up.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = AxisValue(event.caxis.value);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -AxisValue(event.caxis.value);
        _state.SetGamepadStick(stick);
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        if (!_pad || event.cbutton.which != _padId) return true;
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
        // Presses are reported as buttons too, whether or not a key is bound to them.
        if (const std::optional<PadButton> bindable = PadButtonFromSdl(button); bindable && down) _state.PressPadButton(*bindable);
        const std::optional<KeyCode> key = PadKey(_state.Bindings(), button);
        if (!key) return true;
        // A button lets go of the key it pressed, even when it was rebound while held.
        const auto held = std::find_if(_padKeysHeld.begin(), _padKeysHeld.end(), [button](const auto& h) { return h.first == button; });
        if (!down && held != _padKeysHeld.end()) {
            _state.SetKey(held->second, false);
            _padKeysHeld.erase(held);
            return true;
        }
        // The key is noted together with its button, so ClosePad can release it if the pad
        // vanishes before the button comes up.
        if (down && held == _padKeysHeld.end()) {
            _state.SetKey(*key, true);
            _padKeysHeld.emplace_back(button, *key);
        }
        return true;
    }
    case SDL_WINDOWEVENT:
        // Keys released while another window has the focus never reach us: let go of everything.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _state.Reset();
        // Window events are not input, so the caller goes on handling them even after the reset.
        return false;
    default:
        return false;
    }
}

void SdlInput::OpenConnectedPad() {
    if (_pad || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        OpenPad(i);
        // A pad that fails to open leaves _pad null, and the search moves on to the next device.
        if (_pad) return;
    }
}

void SdlInput::OpenPad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning(std::string("game pad could not be opened: ") + SDL_GetError());
        return;
    }
    _pad = pad;
    // Device indices shift as pads come and go; the instance id stays with this pad while it is
    // connected.
    _padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    _state.SetGamepadConnected(true);
}

void SdlInput::ClosePad() {
    if (!_pad) return;
    // No button-up events will come from a closed pad, so its keys are let go here.
    for (const auto& [button, key] : _padKeysHeld) _state.SetKey(key, false);
    _padKeysHeld.clear();
    SDL_GameControllerClose(_pad);
    _pad = nullptr;
    _padId = -1;
    _state.SetGamepadConnected(false);
}

void SdlInput::Rumble(float strength, float seconds) {
    if (!_pad) return;
    // Strength 0 to 1 spans the motor's 16 bits, 0.5 giving 32768, and both motors run alike.
    // Negative durations become 0, and 0.25 seconds becomes 250 ms.
    const auto motor = static_cast<Uint16>(std::lround(Mathf::Clamp01(strength) * 0xFFFF));
    const auto ms = static_cast<Uint32>(std::lround(std::max(0.f, seconds) * 1000.f));
    SDL_GameControllerRumble(_pad, motor, motor, ms);
}

#pragma once
// Turns the window's SDL events into InputState calls: keys through a table of key codes, the
// mouse (position, buttons, wheel), fingers (normalized touch coordinates become pixels of the
// window), and one game pad through SDL's game-controller layer (left stick, d-pad and the
// buttons the player's bindings map to keys, plugged in and out). Screen y is flipped so that y grows up from the bottom edge.
// The mouse events SDL makes up from touches are ignored: real fingers arrive as themselves.

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/KeyCode.h"

class InputState;

class SdlInput {
public:
    explicit SdlInput(InputState& state);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Feeds one event; windowSize is the window's size in the event's pixels. Returns whether the
    // event was input (the caller may stop looking at it).
    bool Handle(const SDL_Event& event, Vector2Int windowSize);
    // Opens a pad that was plugged in before the game started (needs SDL's game-controller
    // subsystem; without it nothing happens).
    void OpenConnectedPad();
    bool HasPad() const { return _pad != nullptr; }

    static std::optional<KeyCode> KeyFromSdl(SDL_Keycode key);
    // The key a pad button presses: the cross's arrow, or what the bindings give the button.
    static std::optional<KeyCode> PadKey(const KeyBindings& bindings, SDL_GameControllerButton button);
    static std::optional<PadButton> PadButtonFromSdl(SDL_GameControllerButton button);

private:
    void OpenPad(int deviceIndex);
    void ClosePad();
    void Rumble(float strength, float seconds);

    InputState& _state;
    SDL_GameController* _pad = nullptr;
    SDL_JoystickID _padId = -1;
    std::vector<std::pair<SDL_GameControllerButton, KeyCode>> _padKeysHeld;  // let go when the pad goes away
};

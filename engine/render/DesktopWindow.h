#pragma once
// The game window on SDL2: resizable, with an accelerated renderer (vsync when the driver has it,
// the software renderer when there is no accelerated one), F11 toggling fullscreen. It pumps the
// window's events once per frame and reports quit, focus changes, the screenshot key and every
// event (for the input translator) to the caller. Drawing goes through an SdlBackend on Renderer().

#include <SDL.h>

#include <functional>
#include <string>

#include "engine/core/Math.h"

class DesktopWindow {
public:
    struct Events {
        std::function<void()> onQuit;
        std::function<void(bool)> onFocus;
        std::function<void(bool)> onPause;  // minimised (true) or shown again (false)
        std::function<void()> onScreenshotKey;  // F12
        std::function<void(const SDL_Event&)> onEvent;  // every event, after the above
    };

    // Throws std::runtime_error when no window can be opened (for example without a display).
    DesktopWindow(const std::string& title, int width, int height);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    void PumpEvents(const Events& events);
    // Pixels of the drawing surface, and the window's size in the units of mouse events.
    Vector2Int OutputSize() const;
    Vector2Int Size() const;
    void ToggleFullscreen();

    SDL_Window* Handle() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    bool VSync() const { return _vsync; }
    std::string RendererName() const;

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _vsync = false;
    bool _fullscreen = false;
};

#pragma once
// The game window on SDL2: resizable, with an accelerated renderer (vsync when the driver has it,
// the software renderer when there is no accelerated one), F11 toggling fullscreen. It pumps the
// window's events once per frame and reports quit and focus changes to the caller.

#include <SDL.h>

#include <functional>
#include <string>

class Window {
public:
    struct Events {
        std::function<void()> onQuit;
        std::function<void(bool)> onFocus;
        std::function<void(bool)> onPause;  // minimised (true) or shown again (false)
    };

    // Throws std::runtime_error when no window can be opened (for example without a display).
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void PumpEvents(const Events& events);
    void Clear(SDL_Color color);
    void Present();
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

/*
 * Owns an SDL window and its renderer from construction to destruction. The constructor starts
 * SDL's video and event systems, opens the window and tries renderers from best to plainest,
 * undoing its earlier steps if one fails. PumpEvents then empties SDL's queue and turns events
 * into the caller's callbacks, each of which may be left unset.
 */
#include "engine/render/DesktopWindow.h"

#include <stdexcept>

DesktopWindow::DesktopWindow(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    // Without a display SDL falls back to an invisible window nobody could close. Only someone who
    // asks for such a driver by name (SDL_VIDEODRIVER) gets one.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // The destructor does not run for a constructor that throws, so each failure from here on
        // has to release what was already started.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display to open the window on");
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        // Copied before the cleanup, since further SDL calls can replace the message.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the window: " + error);
    }
    // Batching lets the renderer send thousands of sprites in a few draw calls.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Gives up vsync first and acceleration only after that.
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot create a renderer: " + error);
    }
    SDL_RendererInfo info;
    // Asks what was really granted, as a driver may create the renderer without vsync. If the
    // query fails, _vsync stays false.
    if (SDL_GetRendererInfo(_renderer, &info) == 0) _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

DesktopWindow::~DesktopWindow() {
    // Reverse order of creation: the renderer draws into the window, so it goes first.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string DesktopWindow::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 ? info.name : "unknown";
}

void DesktopWindow::PumpEvents(const Events& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (events.onQuit) events.onQuit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && events.onFocus) events.onFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && events.onFocus) events.onFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && events.onPause) events.onPause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED && events.onPause) events.onPause(false);
                break;
            case SDL_KEYDOWN:
                // A held key sends repeated key-down events; without the repeat check the window
                // would flip back and forth.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat && events.onScreenshotKey) events.onScreenshotKey();
                break;
            default: break;
        }
        // Outside the switch, so F11, F12 and window events get here too, after their own
        // handling.
        if (events.onEvent) events.onEvent(e);
    }
}

// On a high-DPI display this can be larger than Size: a 1280x720 window at scale 2 has an output
// of 2560x1440.
Vector2Int DesktopWindow::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {w, h};
}

Vector2Int DesktopWindow::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

void DesktopWindow::ToggleFullscreen() {
    _fullscreen = !_fullscreen;
    // The desktop kind of fullscreen keeps the display's current mode; 0 returns to a window.
    SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

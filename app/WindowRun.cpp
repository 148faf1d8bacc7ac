#include "app/WindowRun.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"

int RunWindow(const AppOptions& options) {
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>("Hero Base", 1280, 720);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "herobase: %s\n", e.what());
        std::fprintf(stderr, "herobase: without a display, run it headless: herobase --headless --demo\n");
        return 1;
    }
    Log::Info("window open, renderer " + window->RendererName() + (window->VSync() ? " with vsync" : ""));
    GameSession session(options);
    Engine& engine = session.GetEngine();
    Window::Events events;
    events.onQuit = [&] { engine.RequestQuit(); };
    events.onFocus = [&](bool focus) { engine.SetFocus(focus); };
    bool minimised = false;
    events.onPause = [&](bool paused) {
        // A restore also comes after a maximise; only the end of a minimise is a resume.
        if (paused == minimised) return;
        minimised = paused;
        engine.SetPaused(paused);
    };

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frames = 0;
    const int frameLimit = options.frames.value_or(-1);
    const float secondsLimit = options.seconds.value_or(-1.f);
    while (!engine.QuitRequested()) {
        window->PumpEvents(events);
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Step(dt);
        window->Clear({28, 36, 48, 255});
        window->Present();
        ++frames;
        if (frameLimit > 0 && frames >= frameLimit) break;
        if (secondsLimit > 0 && Time::UnscaledTime() >= secondsLimit) break;
        // Vsync paces the loop when the driver has it; otherwise sleep out the rest of the frame.
        if (const int fps = Time::TargetFrameRate(); fps > 0 && !window->VSync()) {
            const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    session.Shutdown();
    return 0;
}

#include "app/WindowRun.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/Console.h"
#include "app/ConsoleOverlay.h"
#include "app/ConsoleScript.h"
#include "app/ConsoleCommands.h"
#include "app/GameSession.h"
#include "app/InputRecording.h"
#include "app/PrintableText.h"
#include "app/ScreenshotKey.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/DesktopWindow.h"

namespace {
// The game's window, or nullptr when it cannot open (said on the standard error).
std::unique_ptr<DesktopWindow> OpenWindow() {
    std::unique_ptr<DesktopWindow> window;
    try {
        window = std::make_unique<DesktopWindow>("Hero Base", 1280, 720);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "herobase: %s\n", e.what());
        std::fprintf(stderr, "herobase: without a display, run it headless: herobase --headless --demo\n");
        return nullptr;
    }
    return window;
}

// What the window's events do to the game: quit, focus, minimise, the screenshot key; every other
// event goes to the console overlay when it takes it, else to the game's input.
DesktopWindow::Events WindowEvents(Engine& engine, GameSession& session, DesktopWindow& window, SdlInput& input, ConsoleOverlay& overlay) {
    DesktopWindow::Events events;
    events.onQuit = [&] { engine.RequestQuit(); };
    // The input translator releases held keys itself when the focus goes.
    events.onFocus = [&](bool focus) { engine.SetFocus(focus); };
    events.onPause = [&engine, minimised = false](bool paused) mutable {
        // A restore also comes after a maximise; only the end of a minimise is a resume.
        if (paused == minimised) return;
        minimised = paused;
        engine.SetPaused(paused);
    };
    events.onScreenshotKey = [&] { TakeKeyScreenshot(engine, overlay); };
    events.onEvent = [&](const SDL_Event& e) {
        const bool wasOpen = overlay.IsOpen();
        if (overlay.Handle(e)) {
            // Keys held when the console opened must not stay down for the game.
            if (!wasOpen) engine.GetInput().Reset();
            return;
        }
        // While a recording plays, the player's own input waits.
        if (session.Replay() && !session.Replay()->Done()) return;
        input.Handle(e, window.Size());
    };
    return events;
}

// Steps the game once a frame, paced to the target frame rate, until the game or the console asks
// to quit or a frame or time limit of the options is reached.
void RunFrames(const AppOptions& options, GameSession& session, DesktopWindow& window, const DesktopWindow::Events& events, const Console& console) {
    Engine& engine = session.GetEngine();
    Graphics& graphics = engine.GetGraphics();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frames = 0;
    const int frameLimit = options.frames.value_or(-1);
    const double secondsLimit = options.seconds.value_or(-1.0);
    while (!engine.QuitRequested() && !console.QuitRequested()) {
        window.PumpEvents(events);
        const auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        InputReplay* replay = session.Replay();
        if (replay && !replay->Done()) {
            // The recorded frame lengths and screen size, so that the run repeats exactly.
            dt = *replay->Next(engine);
            if (replay->Done()) Log::Info("the recording is over; the game is yours");
        } else {
            graphics.SetScreenSize(window.OutputSize());
        }
        engine.Step(dt);
        // A restart builds the game scene again; one that fails cannot go on.
        session.ThrowIfTheGameCannotStart();
        ++frames;
        if (frameLimit > 0 && frames >= frameLimit) break;
        if (secondsLimit > 0 && Time::UnscaledTime() >= secondsLimit) break;
        // Vsync paces the loop when the driver has it; otherwise sleep out the rest of the frame.
        if (const int fps = Time::TargetFrameRate(); fps > 0 && !window.VSync()) {
            const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

// Shows the load screen until the game scene is built: the frames run at the window's pace with
// the real frame time, so the bar moves as the build's steps finish.
void RunLoadScreen(GameSession& session, DesktopWindow& window, const DesktopWindow::Events& events) {
    Engine& engine = session.GetEngine();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!session.GameReady() && !engine.QuitRequested()) {
        window.PumpEvents(events);
        const auto now = Clock::now();
        engine.GetGraphics().SetScreenSize(window.OutputSize());
        engine.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        session.ThrowIfTheGameCannotStart();
    }
}
}  // namespace

int RunWindow(const AppOptions& options) {
    if (const auto problem = CheckScripts(options.execFiles, false)) {
        std::fprintf(stderr, "herobase: %s\n", Printable(*problem).c_str());
        return 2;
    }
    const std::unique_ptr<DesktopWindow> window = OpenWindow();
    if (!window) return 1;
    Log::Info("window open, renderer " + window->RendererName() + (window->VSync() ? " with vsync" : ""));
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // A recording and its replay start straight in the game, so that the frames line up.
    const bool exact = !options.replayFile.empty() || !options.recordFile.empty();
    GameSession session(options, exact ? GameSession::Start::Directly : GameSession::Start::ThroughLoadScreen);
    Engine& engine = session.GetEngine();
    Graphics& graphics = engine.GetGraphics();
    graphics.SetBackend(std::make_unique<SdlBackend>(window->Renderer()));
    graphics.SetScreenSize(window->OutputSize());
    SdlInput input(engine.GetInput());
    input.OpenConnectedPad();

    Console console(options.json);
    RegisterConsoleCommands(console, session);
    ConsoleOverlay overlay(console);
    DesktopWindow::Events events = WindowEvents(engine, session, *window, input, overlay);
    if (session.StartedThroughLoadScreen()) RunLoadScreen(session, *window, events);
    // Scripts run before the window's own loop; `step` draws the frames it runs, so a script can
    // take screenshots of what a player would see.
    RunScripts(options.execFiles, console);
    // The game caps itself at 60 frames a second; any other scene gets the same cap.
    if (Time::TargetFrameRate() <= 0) Time::SetTargetFrameRate(60);
    RunFrames(options, session, *window, events, console);
    session.Shutdown();
    return 0;
}

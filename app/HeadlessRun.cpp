#include "app/HeadlessRun.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <iostream>
#include <memory>

#include "app/AutoplayBot.h"
#include "app/Console.h"
#include "app/ConsoleScript.h"
#include "app/ConsoleCommands.h"
#include "app/DemoReport.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"

int RunHeadless(const AppOptions& options) {
    // Log lines go to standard error so that standard output holds only the results.
    Log::SetEcho(true);
    if (const auto problem = CheckScripts(options.execFiles, true)) {
        std::fprintf(stderr, "herobase: %s\n", problem->c_str());
        return 2;
    }
    GameSession session(options);
    Console console(options.json);
    RegisterConsoleCommands(console, session);

    const bool replayed = session.Replay() != nullptr;
    if (replayed) {
        const int played = session.PlayReplay();
        std::puts(fmt::format("replayed {} frames; {}", played, console.Execute("time")).c_str());
    }

    RunScripts(options.execFiles, console);

    int frames = 0;
    if (options.frames) frames = *options.frames;
    else if (options.seconds) frames = static_cast<int>(std::ceil(*options.seconds / session.FrameTime()));
    else if (options.autoplay) frames = static_cast<int>(std::ceil(AutoplaySeconds / session.FrameTime()));
    else if (options.demo) frames = static_cast<int>(std::ceil(DemoSeconds / session.FrameTime()));

    std::unique_ptr<AutoplayBot> bot;
    if (options.autoplay) bot = std::make_unique<AutoplayBot>(session.GetEngine().GetInput());
    int played = 0;
    for (; played < frames && !console.QuitRequested() && !session.GetEngine().QuitRequested(); ++played) {
        if (bot) bot->BeforeFrame();
        session.StepFrames(1);
    }

    if (bot) {
        const float seconds = played * session.FrameTime();
        std::puts((options.json ? bot->SummaryJson(played, seconds).dump() : bot->SummaryText(played, seconds)).c_str());
    } else if (options.demo) {
        PrintDemoReport(session, options.json);
    } else if (frames > 0) {
        std::puts(console.Execute("time").c_str());
    } else if (options.execFiles.empty() && !replayed) {
        // No script and nothing to run: an interactive console on standard input.
        const bool interactive = ::isatty(STDIN_FILENO) != 0;
        if (interactive) std::puts("Hero Base console; type help for the commands, quit to leave.");
        RunScript(std::cin, console, interactive);
    }
    session.Shutdown();
    return 0;
}

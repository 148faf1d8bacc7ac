/*
 * Plays one session without a window and returns an exit code. Scripts are checked first, then the
 * session is built, a recording is played if one was given, the scripts run, a counted stretch of
 * frames follows, and a report closes the run. Console and frame loop work on the same session, so
 * the frames start from whatever state the scripts left. Standard input is read only when there is
 * no script, replay, bot, demo or frame count to work through.
 */
#include "app/HeadlessRun.h"

#include <unistd.h>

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
#include "app/PrintableText.h"
#include "app/TemporaryDataFolder.h"
#include "engine/core/Log.h"

int RunHeadless(const AppOptions& options) {
    // Log lines go to standard error so that standard output holds only the results.
    Log::SetEcho(true);
    // Comes before the session exists, so a script problem ends the run with code 2 before any
    // frame is stepped.
    if (const auto problem = CheckScripts(options.execFiles, true)) {
        std::fprintf(stderr, "herobase: %s\n", Printable(*problem).c_str());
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

    // Counted in frames, not by adding up frame times: a run of hours stops on its exact frame.
    // (The command line keeps every length within MaxRunFrames.)
    int frames = 0;
    // The first option present wins: an explicit frame count beats seconds, and both beat the
    // bot's and the demo's default lengths.
    if (options.frames) frames = *options.frames;
    else if (options.seconds) frames = static_cast<int>(FramesFor(*options.seconds, options.frameTime));
    else if (options.autoplay) frames = static_cast<int>(FramesFor(AutoplaySeconds, options.frameTime));
    else if (options.demo) frames = static_cast<int>(FramesFor(DemoSeconds, options.frameTime));

    std::unique_ptr<AutoplayBot> bot;
    if (options.autoplay) bot = std::make_unique<AutoplayBot>(session.GetEngine().GetInput());
    int played = 0;
    // Both quit flags are tested before each frame, so a quit still pending from a script gives
    // zero frames here. The summary uses played, the frames really stepped, not the number asked
    // for.
    for (; played < frames && !console.QuitRequested() && !session.GetEngine().QuitRequested(); ++played) {
        if (bot) bot->BeforeFrame();
        session.StepFrames(1);
    }

    if (bot) {
        const float seconds = static_cast<float>(static_cast<double>(played) * options.frameTime);
        nlohmann::json summary = bot->SummaryJson(played, seconds);
        if (options.temporaryDataDir) summary["temporaryDataFolder"] = true;
        std::puts((options.json ? summary.dump() : bot->SummaryText(played, seconds)).c_str());
    } else if (options.demo) {
        PrintDemoReport(session, options.json, options.temporaryDataDir);
    } else if (frames > 0) {
        std::puts(console.Execute("time").c_str());
    } else if (options.execFiles.empty() && !replayed) {
        // No script and nothing to run: an interactive console on standard input.
        const bool interactive = ::isatty(STDIN_FILENO) != 0;
        if (interactive) std::puts("Hero Base console; type help for the commands, quit to leave.");
        RunScript(std::cin, console, interactive);
    }
    session.Shutdown();
    if (options.temporaryDataDir && !options.json) std::puts(TemporaryDataFolder::ReportLine);
    return 0;
}

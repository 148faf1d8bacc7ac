#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options) {
    CLI::App cli{"Hero Base: walk the hero base, fight, gather, craft, and come back stronger."};
    cli.name("herobase");
    cli.add_flag("--headless", options.headless, "Run without a window, driven by the console");
    cli.add_flag("--demo", options.demo, "Headless: play a short demo and print what happened");
    cli.add_option("--seed", options.seed, "Seed of the random source (headless default 1)")->check(CLI::NonNegativeNumber);
    auto* frames = cli.add_option("--frames", "Headless: run this many frames, then quit")->check(CLI::PositiveNumber);
    auto* seconds = cli.add_option("--seconds", "Headless: run this many seconds of game time, then quit")
                        ->check(CLI::PositiveNumber);
    frames->excludes(seconds);
    cli.add_option("--exec", options.execFiles, "Run console commands from FILE (- for standard input); repeatable")
        ->type_name("FILE");
    cli.add_option("--data-dir", options.dataDir, "Keep saves and preferences in DIR instead of the default folder")
        ->type_name("DIR");
    cli.add_flag("--json", options.json, "Print console results as one JSON object per line");
    cli.add_option("--frame-time", options.frameTime, "Headless: seconds of one frame (default 1/60)")
        ->check(CLI::Range(0.001f, 0.334f));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    options.seedGiven = cli.count("--seed") > 0;
    if (frames->count()) options.frames = frames->as<int>();
    if (seconds->count()) options.seconds = seconds->as<float>();
    return std::nullopt;
}

#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <string>

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options) {
    CLI::App cli{"Hero Base: walk the hero base, fight, gather, craft, and come back stronger."};
    cli.name("herobase");
    cli.add_flag("--headless", options.headless, "Run without a window, driven by the console");
    cli.add_flag("--demo", options.demo, "Headless: play a short demo and print what happened");
    std::string seedText;
    // Read as text: the library's unsigned parsing would turn "-1" into a huge seed.
    cli.add_option("--seed", seedText, "Seed of the random source (headless default 1)")->type_name("N");
    auto* frames = cli.add_option("--frames", "Run this many frames (after any scripts), then quit")
                       ->check(CLI::Range(1, 1000000000))
                       ->type_name("N");
    auto* seconds = cli.add_option("--seconds", "Run this many seconds of game time (after any scripts), then quit")
                        ->check(CLI::Range(0.001, 10000000.0))
                        ->type_name("S");
    frames->excludes(seconds);
    cli.add_option("--exec", options.execFiles, "Run console commands from FILE (- for standard input); repeatable")
        ->type_name("FILE");
    cli.add_option("--data-dir", options.dataDir, "Keep saves and preferences in DIR instead of the default folder")
        ->type_name("DIR");
    cli.add_option("--scene", options.scene, "Start in this scene: game (the default) or showcase (the engine's showcase)")
        ->check(CLI::IsMember({"game", "showcase"}))
        ->type_name("NAME");
    cli.add_option("--level", options.level, "Play this map file instead of the hero base (none: an empty world)")
        ->type_name("FILE");
    cli.add_flag("--autoplay", options.autoplay, "Headless: a bot plays the hero (walks to targets, attacks, picks up loot)");
    auto* record = cli.add_option("--record", options.recordFile, "Keep the run's input, seed and scene in FILE, to replay it")
                       ->type_name("FILE");
    cli.add_option("--replay", options.replayFile, "Play a recorded run back (with its seed and scene), then go on")
        ->type_name("FILE")
        ->excludes(record);
    cli.add_flag("--json", options.json, "Print console results as one JSON object per line");
    cli.add_option("--frame-time", options.frameTime, "Headless: seconds of one frame (default 1/60)")
        ->check(CLI::Range(0.001f, 0.334f))
        ->type_name("S");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help prints and succeeds; every other parse failure is a usage error.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    options.seedGiven = cli.count("--seed") > 0;
    if (options.seedGiven) {
        auto [end, ec] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), options.seed);
        if (ec != std::errc() || end != seedText.data() + seedText.size()) {
            std::fprintf(stderr, "--seed: expected a whole number from 0 up, got \"%s\"\nRun with --help for more information.\n",
                         seedText.c_str());
            return 2;
        }
    }
    if (frames->count()) options.frames = frames->as<int>();
    if (seconds->count()) options.seconds = seconds->as<float>();
    return std::nullopt;
}

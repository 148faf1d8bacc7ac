/*
 * Turns argv into an AppOptions, or into an exit code when the run should stop. Flags and plain
 * strings are bound straight to the option fields, while the seed, the seconds and the frame time
 * arrive as text and are converted only after parsing succeeds. Validators attached to the options
 * reject bad values during the parse; checks that need two values together, such as the frame
 * count of a timed run, follow it. Error messages pass through Printable before they reach stderr.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <string>

#include "app/PrintableText.h"

namespace {
// Whole text, in any locale; "nan", "inf" and numbers too large for a double are none.
std::optional<double> FiniteNumber(const std::string& text) {
    double value = 0;
    // from_chars stops at the first character it cannot use, so comparing end with the end of the
    // text rejects "1.5s", and empty text gives an error code. It does accept "nan" and "inf",
    // which is why isfinite is tested too.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A finite number in [min, max]; the library's own range check lets "nan" through.
CLI::Validator FiniteRange(double min, double max) {
    return CLI::Validator(
        [min, max](std::string& input) -> std::string {
            const std::optional<double> value = FiniteNumber(input);
            if (!value) return fmt::format("expected a number, got \"{}\"", input);
            if (!(*value >= min && *value <= max)) return fmt::format("{} is out of range ({} to {})", input, min, max);
            // An empty string tells the library that the value is good; any other text is the
            // error message.
            return {};
        },
        fmt::format("NUMBER in [{} - {}]", min, max));
}

// A file or folder name that names something: an empty one would silently mean the default.
const CLI::Validator NotEmpty(
    [](std::string& input) -> std::string { return input.empty() ? "must not be empty" : std::string(); }, "");

int UsageError(const std::string& message) {
    std::fprintf(stderr, "%s\nRun with --help for more information.\n", Printable(message).c_str());
    return 2;
}
}  // namespace

// The quotient of two binary fractions can land just beside a whole number, so it is rounded, not
// cut: 2.5 s at 0.02 s a frame gives 125 frames, and 1 s at 0.3 s gives 3.
long long FramesFor(double seconds, double frameTime) { return std::llround(seconds / frameTime); }

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options) {
    CLI::App cli{"Hero Base: walk the hero base, fight, gather, craft, and come back stronger."};
    cli.name("herobase");
    cli.add_flag("--headless", options.headless, "Run without a window, driven by the console");
    cli.add_flag("--demo", options.demo, "Headless: play a short demo and print what happened");
    std::string seedText;
    // Read as text: the library's unsigned parsing would turn "-1" into a huge seed.
    cli.add_option("--seed", seedText, "Seed of the random source (headless default 1)")->type_name("N");
    auto* frames = cli.add_option("--frames", "Run this many frames (after any scripts), then quit")
                       ->check(CLI::Range(1, MaxRunFrames))
                       ->type_name("N");
    std::string secondsText, frameTimeText;
    auto* seconds = cli.add_option("--seconds", secondsText, "Run this many seconds of game time (after any scripts), then quit")
                        ->check(FiniteRange(0.001, 10000000.0))
                        ->type_name("S");
    // Both options set the length of the run, so giving the two together is a usage error.
    frames->excludes(seconds);
    cli.add_option("--exec", options.execFiles, "Run console commands from FILE (- for standard input); repeatable")
        ->check(NotEmpty)
        ->type_name("FILE");
    cli.add_option("--data-dir", options.dataDir, "Keep saves and preferences in DIR instead of the default folder")
        ->check(NotEmpty)
        ->type_name("DIR");
    cli.add_option("--scene", options.scene, "Start in this scene: game (the default) or showcase (the engine's showcase)")
        ->check(CLI::IsMember({"game", "showcase"}))
        ->type_name("NAME");
    cli.add_option("--level", options.level, "Play this map file instead of the hero base (none: an empty world)")
        ->check(NotEmpty)
        ->type_name("FILE");
    cli.add_flag("--autoplay", options.autoplay, "Headless: a bot plays the hero (walks to targets, attacks, picks up loot)");
    auto* record = cli.add_option("--record", options.recordFile,
                                  "Keep the run's input, seed and scene in FILE (a bare name: in recordings/ of the data folder)")
                       ->check(NotEmpty)
                       ->type_name("FILE");
    // Because of needs, --force without --record is a usage error rather than a flag without
    // effect.
    cli.add_flag("--force", options.force, "Let --record overwrite an existing file")->needs(record);
    cli.add_option("--replay", options.replayFile, "Play a recorded run back (with its seed and scene), then go on")
        ->check(NotEmpty)
        ->type_name("FILE")
        ->excludes(record);
    cli.add_flag("--sound-device", options.soundDevice,
                 "Headless: play the sound through the device SDL_AUDIODRIVER names (disk records it), keeping to real time");
    cli.add_flag("--json", options.json, "Print console results as one JSON object per line");
    cli.add_option("--frame-time", frameTimeText, "Headless: seconds of one frame (default 1/60)")
        ->check(FiniteRange(0.001, 0.334))
        ->type_name("S");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help prints and succeeds; every other parse failure is a usage error.
        if (e.get_exit_code() == 0) return cli.exit(e);
        return UsageError(e.what());
    }
    // The count tells a --seed 0 given on purpose from the field's default of 0.
    options.seedGiven = cli.count("--seed") > 0;
    if (options.seedGiven) {
        // For an unsigned target from_chars takes no minus sign, so "-1" fails, as do "12x", empty
        // text and numbers beyond 64 bits.
        auto [end, ec] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), options.seed);
        if (ec != std::errc() || end != seedText.data() + seedText.size())
            return UsageError(fmt::format("--seed: expected a whole number from 0 up, got \"{}\"", seedText));
    }
    // Both were checked to be finite numbers in range.
    if (!frameTimeText.empty()) options.frameTime = *FiniteNumber(frameTimeText);
    if (frames->count()) options.frames = frames->as<int>();
    if (seconds->count()) {
        options.seconds = *FiniteNumber(secondsText);
        // Needs the final frame time, so it must come after --frame-time is applied. The two
        // ranges allow pairs that the frame limit does not: 0.001 s at 1/60 s rounds to 0 frames,
        // and 10,000,000 s at 0.001 s makes 10,000,000,000.
        const long long played = FramesFor(*options.seconds, options.frameTime);
        if (played < 1 || played > MaxRunFrames)
            return UsageError(fmt::format("--seconds {} at {:g} s a frame makes {} frames; a run plays 1 to {}", secondsText,
                                          options.frameTime, played, MaxRunFrames));
    }
    return std::nullopt;
}

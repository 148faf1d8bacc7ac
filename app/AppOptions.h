#pragma once
// The command line of herobase.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The longest run by frames, on the command line and in the console's `step`.
inline constexpr int MaxRunFrames = 1'000'000'000;

struct AppOptions {
    bool headless = false;
    bool demo = false;
    bool json = false;
    std::uint64_t seed = 0;  // without --seed: 1 headless, from the clock in a window
    bool seedGiven = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::vector<std::string> execFiles;  // "-" is standard input
    std::string dataDir;
    std::string scene = "game";
    std::string level;       // --level: a map file for the game scene, "none" for an empty world; the hero base when empty
    bool autoplay = false;   // --autoplay: a bot plays the hero
    std::string recordFile;  // --record: keep the run's input here
    std::string replayFile;  // --replay: play a recorded run (its seed and scene) back
    bool force = false;      // --force: --record may overwrite an existing file
    bool soundDevice = false;  // --sound-device: headless, play through the sound device in real time
    double frameTime = 1.0 / 60.0;
    // Set by the run, not by the command line: dataDir is a temporary folder of the run's own.
    bool temporaryDataDir = false;

    // The bot and the demo do not play the player's game: they never touch the player's saves.
    bool PlaysThePlayersGame() const { return !autoplay && !demo; }
};

// Parses the arguments. Returns the exit code to stop with (0 after --help, 2 after an error,
// with the message printed), or nothing to go on.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);

// The frames a run of `seconds` plays at `frameTime` a frame: the nearest whole number, so that
// 100 hours at 1/60 s are exactly 21,600,000 frames.
long long FramesFor(double seconds, double frameTime);

#pragma once
// The command line of herobase.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    bool demo = false;
    bool json = false;
    std::uint64_t seed = 0;  // without --seed: 1 headless, from the clock in a window
    bool seedGiven = false;
    std::optional<int> frames;
    std::optional<float> seconds;
    std::vector<std::string> execFiles;  // "-" is standard input
    std::string dataDir;
    std::string scene = "game";
    std::string level;       // --level: a map file for the game scene, "none" for an empty world; the hero base when empty
    bool autoplay = false;   // --autoplay: a bot plays the hero
    std::string recordFile;  // --record: keep the run's input here
    std::string replayFile;  // --replay: play a recorded run (its seed and scene) back
    float frameTime = 1.f / 60.f;
};

// Parses the arguments. Returns the exit code to stop with (0 after --help, 2 after an error,
// with the message printed), or nothing to go on.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);

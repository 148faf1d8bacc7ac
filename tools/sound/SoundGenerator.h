#pragma once
// Makes the game's sound files: one effect per sound id, from a table of voices, the music loop
// of the hero base and one of each zone. The output is the same, byte for byte, on every run, so the build can regenerate it at
// will. Each file is written atomically as a 16-bit mono 44.1 kHz WAV.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/sound/Synth.h"

struct SoundEffectRow {
    const char* name;  // the file is <name>.wav
    std::vector<Voice> voices;
};

class SoundGenerator {
public:
    static constexpr const char* MusicName = "music";
    static constexpr const char* StampName = "sound.stamp";

    // Every effect of the game, in sound-id order.
    static const std::vector<SoundEffectRow>& Effects();
    // The WAV file of one effect, or of the music loop.
    static std::string EffectFile(const SoundEffectRow& row);
    static std::string MusicFile();
    // The music of zone 1..MusicLoop::ZoneCount, written as "music_zoneN.wav".
    static std::string ZoneMusicFile(int zone);
    static std::string ZoneMusicName(int zone) { return std::string(MusicName) + "_zone" + std::to_string(zone); }
    // Writes every effect and the music into `folder` (created when missing), then the stamp
    // file the build watches. Returns the names written. Throws std::runtime_error on failure.
    static std::vector<std::string> WriteAll(const std::filesystem::path& folder);
};

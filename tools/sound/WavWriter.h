#pragma once
// Writes the game's sound files: RIFF WAVE with 16-bit PCM samples, as the audio reads them back
// (engine/audio/WavFile).

#include <cstdint>
#include <string>
#include <vector>

class WavWriter {
public:
    // The whole file for interleaved 16-bit samples.
    static std::string Encode(const std::vector<std::int16_t>& samples, int sampleRate, int channels = 1);
};

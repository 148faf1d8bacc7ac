#pragma once
// Reads the format of the game's sound files, RIFF WAVE with PCM samples, so that the audio knows
// how long a clip lasts. The sound generator (tools/sound) writes them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::size_t dataBytes = 0;  // bytes of samples

    std::size_t FrameCount() const;
    double Duration() const;  // seconds
};

class WavFile {
public:
    // The format of a PCM file, or none when the bytes are not one (too short, other chunks
    // missing, a compressed format, a data chunk longer than the file).
    static std::optional<WavFormat> ParseFormat(std::string_view bytes);
    static std::optional<WavFormat> ReadFormat(const std::filesystem::path& file);
    // Where the samples start in a file ParseFormat accepted.
    static std::optional<std::size_t> DataOffset(std::string_view bytes);
};

#pragma once
// The sound files of the game: RIFF WAVE with 16-bit PCM samples. The sound generator writes
// them; the audio reads their format to know how long a clip lasts.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The whole file for interleaved 16-bit samples.
    static std::string Encode(const std::vector<std::int16_t>& samples, int sampleRate, int channels = 1);
    // The format of a PCM file, or none when the bytes are not one (too short, other chunks
    // missing, a compressed format, a data chunk longer than the file).
    static std::optional<WavFormat> ParseFormat(std::string_view bytes);
    static std::optional<WavFormat> ReadFormat(const std::filesystem::path& file);
    // Where the samples start in a file ParseFormat accepted.
    static std::optional<std::size_t> DataOffset(std::string_view bytes);
};

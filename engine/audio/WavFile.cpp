/*
 * Finds the format and the sample data of a WAVE file by walking its chunks, without decoding
 * samples. ParseFormat and DataOffset each run the same walk and return one half of its result,
 * and the duration follows from the byte count and the format.
 */
#include "engine/audio/WavFile.h"

#include <string>

#include "engine/platform/Files.h"

namespace {
// Little-endian: the bytes 44 AC 00 00 (hex) give 44100. The cast to unsigned char stops bytes
// above 7F from being sign-extended. The caller must make sure four bytes are there.
std::uint32_t GetU32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
std::uint16_t GetU16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

// Both fields are set together when the data chunk is reached, or neither is.
struct Chunks {
    std::optional<WavFormat> format;
    std::optional<std::size_t> dataOffset;
};

// Walks the chunks after the RIFF header; fmt must come before data, as every writer does.
Chunks Walk(std::string_view b) {
    Chunks result;
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return result;
    std::optional<WavFormat> format;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::size_t size = GetU32(b, at + 4);
        const std::size_t body = at + 8;
        // Compares with the bytes left rather than adding size to body, so a huge size cannot
        // overflow; the loop condition guarantees that body is within the file.
        if (size > b.size() - body) return result;
        if (id == "fmt ") {
            if (size < 16 || GetU16(b, body) != 1) return result;  // PCM only
            WavFormat f;
            f.channels = GetU16(b, body + 2);
            f.sampleRate = static_cast<int>(GetU32(b, body + 4));
            f.bitsPerSample = GetU16(b, body + 14);
            if (f.channels <= 0 || f.sampleRate <= 0 || f.bitsPerSample % 8 != 0 || f.bitsPerSample == 0) return result;
            format = f;
        } else if (id == "data") {
            if (!format) return result;
            format->dataBytes = size;
            result.format = format;
            result.dataOffset = body;
            return result;
        }
        // A 5-byte chunk with its body at 20 is followed by one at 26.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return result;
}
}  // namespace

std::size_t WavFormat::FrameCount() const {
    // 16-bit stereo has 4 bytes per frame, so 176400 bytes are 44100 frames, one second at 44100
    // Hz. An incomplete last frame is not counted.
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bitsPerSample / 8);
    return frameBytes ? dataBytes / frameBytes : 0;
}

double WavFormat::Duration() const {
    return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0;
}

std::optional<WavFormat> WavFile::ParseFormat(std::string_view bytes) { return Walk(bytes).format; }

std::optional<std::size_t> WavFile::DataOffset(std::string_view bytes) { return Walk(bytes).dataOffset; }

std::optional<WavFormat> WavFile::ReadFormat(const std::filesystem::path& file) {
    try {
        return ParseFormat(Files::Read(file, Files::Kind::Sound));
    } catch (const Files::ReadError&) {
        // An unreadable file gives the same answer as one that is not PCM; Audio::Clip logs the
        // warning for both.
        return std::nullopt;
    }
}

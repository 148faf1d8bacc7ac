/*
 * Builds a whole WAV file in memory as a byte string: a 44-byte header, then the samples.
 */
#include "tools/sound/WavWriter.h"

namespace {
// Lowest byte first on any host, as RIFF requires: 44100 becomes 44 AC 00 00.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
}  // namespace

std::string WavWriter::Encode(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts only what follows this field, so the header's first 8 bytes are left out: 44 - 8 =
    // 36.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));  // bytes per second
    PutU16(out, static_cast<std::uint16_t>(channels * 2));               // bytes per frame
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    // The cast keeps the two's complement bits: -2 is written as FE FF.
    for (std::int16_t s : samples) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

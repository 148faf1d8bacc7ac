/*
 * Converts tile gids to and from the Base64 text of map files, with or without compression. Decode
 * goes from text to packed bytes, then to a buffer of four bytes for each tile, then to gids;
 * Encode takes the same steps backwards. Decoding tells of bad data by the text it returns, where
 * "" means success, while encoding throws. The decompressors fill a buffer that Decode has already
 * sized and do not enlarge it, so its size is both the limit and the length expected. Nothing is
 * remembered between calls.
 */
#include "engine/render/TiledTileData.h"

#include <zlib.h>
#include <zstd.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace {
// windowBits for zlib's stream functions: 15 is the zlib wrapper, +16 the gzip one.
constexpr int ZlibWindow = 15;
constexpr int GzipWindow = 15 + 16;

// Returns "" or a phrase for Decode to finish. A phrase that starts with "unpacks to" gets the
// needed number of tiles added, so that wording matters to the caller.
std::string Inflate(const std::vector<std::uint8_t>& in, int windowBits, std::vector<std::uint8_t>& out) {
    // zlib counts its buffers in uInt, and a larger size would be cut short by the casts below.
    if (in.size() > std::numeric_limits<uInt>::max() || out.size() > std::numeric_limits<uInt>::max()) return "the data is too large";
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) return "the decompressor could not start";
    // Set up after inflateInit2 has succeeded, so that each return from here on frees the
    // decompressor's state.
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, inflateEnd);
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int result = inflate(&stream, Z_FINISH);
    // For a layer of 4 tiles the buffer is 16 bytes. A stream of 20 bytes fills it and then puts a
    // byte in the probe; a stream cut at that point leaves the probe untouched; a complete one
    // that had just its trailer left to read now ends normally.
    if (result != Z_STREAM_END && stream.avail_out == 0 && (result == Z_OK || result == Z_BUF_ERROR)) {
        // Full before the stream ended: one more byte tells a longer stream from a cut one.
        Bytef probe = 0;
        stream.next_out = &probe;
        stream.avail_out = 1;
        result = inflate(&stream, Z_FINISH);
        if (stream.avail_out == 0) return "unpacks to more tiles than the layer holds";
    }
    if (result == Z_STREAM_END) {
        // The stream is whole but too short: 12 bytes for a 16-byte buffer are reported as 3
        // tiles.
        if (stream.total_out != out.size()) return "unpacks to " + std::to_string(stream.total_out / 4) + " tiles";
        return "";
    }
    if (result == Z_BUF_ERROR) return "the compressed data ends early";
    // `msg` may be null, so it is tested before use. The text is copied into the result before the
    // guard ends the stream.
    return std::string("the compressed data is damaged") + (stream.msg ? std::string(" (") + stream.msg + ")" : "");
}

// Keeps to the same contract as Inflate, but runs in a loop, since the zstd stream function may
// return before it has used all the input or filled the output.
std::string Unzstd(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out) {
    std::unique_ptr<ZSTD_DStream, std::size_t (*)(ZSTD_DStream*)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
    if (!stream) return "the decompressor could not start";
    // A small window limit keeps a hostile frame from asking for much memory.
    ZSTD_DCtx_setParameter(stream.get(), ZSTD_d_windowLogMax, 27);
    ZSTD_inBuffer input{in.data(), in.size(), 0};
    ZSTD_outBuffer output{out.data(), out.size(), 0};
    // Once the layer's bytes are all there, any further byte of output is one too many.
    std::uint8_t probe = 0;
    ZSTD_outBuffer beyond{&probe, 1, 0};
    while (true) {
        // Output goes to the layer's buffer until that is full, then to the single spare byte.
        // zstd thus has room to finish a frame of the exact size, and a longer one shows itself by
        // using that byte.
        ZSTD_outBuffer& target = output.pos < output.size ? output : beyond;
        const std::size_t inBefore = input.pos, outBefore = target.pos;
        const std::size_t result = ZSTD_decompressStream(stream.get(), &target, &input);
        if (ZSTD_isError(result)) return std::string("the compressed data is damaged (") + ZSTD_getErrorName(result) + ")";
        if (beyond.pos != 0) return "unpacks to more tiles than the layer holds";
        // A result of 0 means that the frame is fully decoded and flushed; other results that are
        // not errors ask for another call.
        if (result == 0) {
            // The frame ended; anything after it would be a second frame.
            if (input.pos != input.size) return "unpacks to more tiles than the layer holds";
            if (output.pos != output.size) return "unpacks to " + std::to_string(output.pos / 4) + " tiles";
            return "";
        }
        // A call that neither reads nor writes would repeat forever. With room still left for
        // output, it means that the input ran out before the frame ended.
        if (input.pos == inBefore && target.pos == outBefore) return "the compressed data ends early";
    }
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& in, int windowBits, int level) {
    z_stream stream{};
    // A negative level selects the library's default, and levels above 9, the highest zlib knows,
    // are lowered to 9.
    if (deflateInit2(&stream, level < 0 ? Z_DEFAULT_COMPRESSION : std::min(level, 9), Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("the compressor could not start");
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, deflateEnd);
    // deflateBound gives the largest size the result can have, so a single call with Z_FINISH can
    // complete the stream. Any result but Z_STREAM_END is therefore a failure.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(in.size())) + 32);
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("the compressor failed");
    out.resize(out.size() - stream.avail_out);
    return out;
}

std::vector<std::uint8_t> Zstd(const std::vector<std::uint8_t>& in, int level) {
    std::vector<std::uint8_t> out(ZSTD_compressBound(in.size()));
    // zstd has negative levels of its own, but here each of them means the default, as in Deflate.
    const std::size_t size = ZSTD_compress(out.data(), out.size(), in.data(), in.size(), level < 0 ? ZSTD_CLEVEL_DEFAULT : level);
    if (ZSTD_isError(size)) throw std::runtime_error(std::string("the compressor failed: ") + ZSTD_getErrorName(size));
    out.resize(size);
    return out;
}
}  // namespace

namespace TiledTileData {
// The empty name is accepted and means uncompressed. Decode and Encode both check this first, so
// their later branches have to deal with just these four names.
bool IsCompression(std::string_view compression) {
    return compression.empty() || compression == "zlib" || compression == "gzip" || compression == "zstd";
}

// Each character gives 6 bits, so four make 24 bits, or three bytes. Bytes are appended to `out`
// without clearing it, and some may already be there when the result is false.
bool DecodeBase64(std::string_view text, std::vector<std::uint8_t>& out) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::uint32_t bits = 0;
    int count = 0;
    std::size_t padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int v = value(c);
        if (v < 0 || padding > 0) return false;  // a stray character, or data after the padding
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(bits >> 16));
            out.push_back(static_cast<std::uint8_t>(bits >> 8));
            out.push_back(static_cast<std::uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // One character left over has just 6 bits, too few for a byte. Padding may be missing: "TQ"
    // and "TQ==" both give the single byte 77.
    if (count == 1 || padding > 2) return false;
    // Two characters hold 12 bits, of which the lowest 4 are filler; the three-character case
    // below has 18 bits and 2 of filler.
    if (count == 2) out.push_back(static_cast<std::uint8_t>(bits >> 4));
    if (count == 3) {
        out.push_back(static_cast<std::uint8_t>(bits >> 10));
        out.push_back(static_cast<std::uint8_t>(bits >> 2));
    }
    return true;
}

std::string EncodeBase64(const std::vector<std::uint8_t>& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Every started group of three bytes takes four characters: 4 bytes need 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < 3; ++k) bits = (bits << 8) | (k < n ? bytes[i + k] : 0u);
        // n bytes need n + 1 characters and the rest is '=': one byte gives two characters and
        // "==". Bytes missing from the last group were shifted in as zeros.
        for (std::size_t k = 0; k < 4; ++k) text.push_back(k <= n ? alphabet[(bits >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return text;
}

std::string Decode(std::string_view text, std::string_view compression, std::size_t tiles, std::vector<std::uint32_t>& out) {
    if (!IsCompression(compression)) return "unknown compression \"" + std::string(compression) + "\" (zlib, gzip or zstd)";
    // Keeps `tiles * 4` below from overflowing, which would give a buffer too small for the loop
    // over the tiles.
    if (tiles > std::numeric_limits<std::size_t>::max() / 8) return "the layer is too large";
    std::vector<std::uint8_t> packed;
    if (!DecodeBase64(text, packed)) return "is not valid base64";
    std::vector<std::uint8_t> bytes;
    if (compression.empty()) {
        // The division rounds down, so 10 bytes are reported as 2 tiles.
        if (packed.size() != tiles * 4) return "holds " + std::to_string(packed.size() / 4) + " tiles, the layer needs " + std::to_string(tiles);
        bytes = std::move(packed);
    } else {
        // The size comes from the layer, not from the compressed data, so the data has no say in
        // how much is allocated.
        bytes.resize(tiles * 4);
        const std::string error = compression == "zstd" ? Unzstd(packed, bytes) : Inflate(packed, compression == "gzip" ? GzipWindow : ZlibWindow, bytes);
        if (!error.empty()) return std::string(compression) + " data: " + error + (error.find("unpacks to ") == 0 ? ", the layer needs " + std::to_string(tiles) : "");
    }
    out.resize(tiles);
    // The casts come before the shifts because a byte would otherwise be promoted to a signed int,
    // which a high byte of 128 or more overflows. The bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
    for (std::size_t i = 0; i < tiles; ++i)  // little-endian, as the editor writes it
        out[i] = static_cast<std::uint32_t>(bytes[4 * i]) | static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8 |
                 static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16 | static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24;
    return "";
}

// Writes the low byte of each gid first, the order Decode reads. The level has no effect when the
// data is not compressed.
std::string Encode(const std::vector<std::uint32_t>& gids, std::string_view compression, int level) {
    if (!IsCompression(compression)) throw std::invalid_argument("unknown compression \"" + std::string(compression) + "\"");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(gids.size() * 4);
    for (std::uint32_t gid : gids)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>((gid >> shift) & 0xFF));
    if (compression == "zlib") bytes = Deflate(bytes, ZlibWindow, level);
    else if (compression == "gzip") bytes = Deflate(bytes, GzipWindow, level);
    else if (compression == "zstd") bytes = Zstd(bytes, level);
    return EncodeBase64(bytes);
}
}  // namespace TiledTileData

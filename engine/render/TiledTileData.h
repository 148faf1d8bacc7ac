#pragma once
// The byte forms of a tile layer's data in map files: little-endian 32-bit gids, optionally
// compressed (zlib, gzip or zstd) and written as Base64 text. Decoding knows how many tiles the
// layer holds, so it never inflates more than that: a file cannot make the game allocate more
// than its layer's size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TiledTileData {
// Whether the map editor writes this compression ("" for none).
bool IsCompression(std::string_view compression);

// Base64 text to bytes; whitespace is skipped. False for any other stray character.
bool DecodeBase64(std::string_view text, std::vector<std::uint8_t>& out);
std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);

// The gids of Base64 `text` compressed with `compression`, which must unpack to exactly
// `tiles` gids. Returns "" on success, else what is wrong with the data.
std::string Decode(std::string_view text, std::string_view compression, std::size_t tiles, std::vector<std::uint32_t>& out);
// Base64 text of the gids, compressed as `compression` asks at `level` (-1: the library's default).
// Throws std::invalid_argument for a compression the editor does not write.
std::string Encode(const std::vector<std::uint32_t>& gids, std::string_view compression, int level);
}  // namespace TiledTileData

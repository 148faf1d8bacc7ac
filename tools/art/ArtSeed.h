#pragma once
// Fixed seeds for the generator's random sources, made from names so that adding a sprite or a
// sheet never changes the pixels of the others.

#include <cstdint>
#include <string_view>

namespace ArtSeed {
// FNV-1a of the text, mixed with an optional number.
constexpr std::uint64_t Of(std::string_view text, std::uint64_t salt = 0) {
    std::uint64_t h = 1469598103934665603ull ^ (salt * 0x9e3779b97f4a7c15ull);
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace ArtSeed

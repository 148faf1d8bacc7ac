#pragma once
// One pixel colour of the generated art, 8 bits a channel, packed the way Texture keeps pixels
// (R, G, B, A in memory order).

#include <algorithm>
#include <cstdint>

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Rgba&) const = default;
    constexpr bool Opaque() const { return a == 255; }
    constexpr bool Clear() const { return a == 0; }

    constexpr std::uint32_t Packed() const {
        return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
               static_cast<std::uint32_t>(a) << 24;
    }
    static constexpr Rgba FromPacked(std::uint32_t p) {
        return {static_cast<std::uint8_t>(p & 0xff), static_cast<std::uint8_t>(p >> 8 & 0xff),
                static_cast<std::uint8_t>(p >> 16 & 0xff), static_cast<std::uint8_t>(p >> 24 & 0xff)};
    }

    // t = 0 gives this colour, t = 1 the other; alpha mixes too.
    constexpr Rgba Mixed(Rgba o, float t) const {
        return {Channel(r + (o.r - r) * t), Channel(g + (o.g - g) * t), Channel(b + (o.b - b) * t), Channel(a + (o.a - a) * t)};
    }
    // Brighter above 1, darker below; alpha kept.
    constexpr Rgba Scaled(float k) const { return {Channel(r * k), Channel(g * k), Channel(b * k), a}; }
    constexpr Rgba WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

private:
    static constexpr std::uint8_t Channel(float v) {
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.f, 255.f));
    }
};

// 0xRRGGBB as written in a paint program.
constexpr Rgba Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(rgb >> 16 & 0xff), static_cast<std::uint8_t>(rgb >> 8 & 0xff),
            static_cast<std::uint8_t>(rgb & 0xff), alpha};
}

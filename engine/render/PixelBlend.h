#pragma once
// Blending of straight-alpha RGBA pixels (0xAABBGGRR, as Texture holds them) on the CPU, for
// pictures composited before they are uploaded: tile chunks and stacks of tile layers.

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace PixelBlend {

struct Rgba {
    float r, g, b, a;
};

inline Rgba Unpack(std::uint32_t p) {
    return {static_cast<float>(p & 0xFF) / 255.f, static_cast<float>((p >> 8) & 0xFF) / 255.f, static_cast<float>((p >> 16) & 0xFF) / 255.f, static_cast<float>((p >> 24) & 0xFF) / 255.f};
}

inline std::uint32_t Pack(Rgba c) {
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    return ch(c.r) | (ch(c.g) << 8) | (ch(c.b) << 16) | (ch(c.a) << 24);
}

// Source over destination.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t srcAlpha = src >> 24;
    if (srcAlpha == 0xFF || (dst >> 24) == 0) return src;
    if (srcAlpha == 0) return dst;
    const Rgba s = Unpack(src), d = Unpack(dst);
    const float a = s.a + d.a * (1 - s.a);
    auto mix = [&](float sc, float dc) { return (sc * s.a + dc * d.a * (1 - s.a)) / a; };
    return Pack({mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), a});
}

// The pixel multiplied by a colour, alpha included.
inline std::uint32_t Tint(std::uint32_t p, Color c) {
    if (c == Color::White()) return p;
    const Rgba v = Unpack(p);
    return Pack({v.r * c.r, v.g * c.g, v.b * c.b, v.a * c.a});
}

}  // namespace PixelBlend

#include "engine/ui/TextOutline.h"

#include <algorithm>
#include <cmath>

void TextOutline::Surround(std::vector<std::uint32_t>& pixels, int width, int height, int radius) {
    if (radius <= 0 || width <= 0 || height <= 0) return;
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x); };
    std::vector<std::uint8_t> coverage(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) coverage[i] = static_cast<std::uint8_t>(pixels[i] >> 24);

    // The rim's coverage: the most of the text under a round brush of the radius, one brush row
    // (with its own reach to the sides) at a time.
    std::vector<std::uint8_t> rim(pixels.size(), 0);
    for (int dy = -radius; dy <= radius; ++dy) {
        const int reach = static_cast<int>(std::floor(std::sqrt(static_cast<float>(radius * radius - dy * dy)) + 0.5f));
        for (int y = std::max(0, -dy); y < std::min(height, height - dy); ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t most = 0;
                for (int sx = std::max(0, x - reach); sx <= std::min(width - 1, x + reach); ++sx)
                    most = std::max(most, coverage[at(sx, y + dy)]);
                std::uint8_t& out = rim[at(x, y)];
                out = std::max(out, most);
            }
    }

    // Text over the black rim: the grey level is the text's share of the combined coverage.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const float text = static_cast<float>(coverage[i]) / 255.f;
        const float under = static_cast<float>(rim[i]) / 255.f;
        const float alpha = text + under * (1 - text);
        if (alpha <= 0) {
            pixels[i] = 0;
            continue;
        }
        const auto grey = static_cast<std::uint32_t>(std::lround(text / alpha * 255.f)) & 0xFF;
        const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255.f)) & 0xFF;
        pixels[i] = grey | (grey << 8) | (grey << 16) | (a << 24);
    }
}

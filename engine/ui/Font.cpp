/*
 * Opens fonts through SDL_ttf, keeps them in a cache, measures text and blends it into a caller's
 * pixel buffer. Get is the way in and throws when a font cannot be opened, whereas Measure returns
 * 0 and Render draws nothing when SDL reports a failure.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
const char* FontFile(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        case FontStyle::Italic: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
        case FontStyle::BoldAndItalic: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
        case FontStyle::Normal: break;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }
}  // namespace

Font& Font::Get(FontStyle style, int pixelSize) {
    static std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts;
    // Clamped before the lookup, so sizes of 0 and below share the entry for size 1.
    pixelSize = std::max(1, pixelSize);
    // Creates an empty slot for a new key. If opening the font throws, the slot stays empty and
    // the next call tries again.
    auto& slot = fonts[{static_cast<int>(style), pixelSize}];
    if (!slot) {
        if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
        TTF_Font* font = TTF_OpenFont(FontFile(style), pixelSize);
        if (!font) throw std::runtime_error(std::string("cannot open font ") + FontFile(style) + ": " + TTF_GetError());
        slot.reset(new Font(font, pixelSize));
    }
    return *slot;
}

Font::~Font() {
    // The cache is static and may outlive the font library; closing a font after the library has
    // shut down is not allowed.
    if (_font && TTF_WasInit()) TTF_CloseFont(_font);
}

int Font::LineHeight() const { return TTF_FontLineSkip(_font); }

int Font::Measure(std::string_view text) const {
    if (text.empty()) return 0;
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(_font, copy.c_str(), &width, &height) != 0) return 0;
    return width;
}

// `pixels` must hold width times height values, row by row. Text that reaches past an edge is
// clipped, so x and y may be negative.
void Font::Render(std::string_view text, Color color, int x, int y, std::vector<std::uint32_t>& pixels, int width,
                  int height) const {
    if (text.empty()) return;
    const std::string copy(text);
    // Drawn in white because only the coverage in its alpha is used; the colour is applied while
    // blending.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_font, copy.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // RGBA32 fixes the byte order in memory, which makes byte 3 the alpha on any platform.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return;
    const std::uint8_t cr = ToByte(color.r), cg = ToByte(color.g), cb = ToByte(color.b);
    const float ca = Mathf::Clamp01(color.a);
    SDL_LockSurface(surface);
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    for (int row = 0; row < surface->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= height) continue;
        // Rows are `pitch` bytes apart, which can be more than the width times 4.
        const auto* src = bytes + static_cast<std::ptrdiff_t>(row) * surface->pitch;
        for (int column = 0; column < surface->w; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= width) continue;
            const float sa = static_cast<float>(src[column * 4 + 3]) / 255.f * ca;
            // Also keeps outA above zero for the division in mix.
            if (sa <= 0) continue;
            std::uint32_t& dst = pixels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) + static_cast<std::size_t>(tx)];
            const float da = static_cast<float>((dst >> 24) & 0xFF) / 255.f;
            // Source over destination with straight alpha: red at 0.5 over opaque black gives an
            // alpha of 1 and a red of 127.5, rounded to 128.
            const float outA = sa + da * (1 - sa);
            auto mix = [&](int shift, std::uint8_t sc) {
                const float dc = static_cast<float>((dst >> shift) & 0xFF);
                return static_cast<std::uint32_t>(std::lround((sc * sa + dc * da * (1 - sa)) / outA)) & 0xFF;
            };
            const std::uint32_t r = mix(0, cr), g = mix(8, cg), b = mix(16, cb);
            const std::uint32_t a = static_cast<std::uint32_t>(std::lround(outA * 255.f)) & 0xFF;
            dst = r | (g << 8) | (b << 16) | (a << 24);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
}

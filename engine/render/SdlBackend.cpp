/*
 * Turns textures and simple shapes into SDL render calls, keeping uploaded copies between frames.
 * DrawTexture leads the main path: Prepare finds or refreshes the upload, through Pack for shared
 * pages or Make for a texture of its own, VisiblePart trims the source, and SDL copies the rest,
 * with a second copy from Silhouette for a blink. Present advances `_frame`, the clock by which
 * DropIdleUploads judges age. Everything made here belongs to `_renderer`, so it must be released
 * while that renderer still exists.
 */
#include "engine/render/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {
// Uploads not drawn for this many presented frames are dropped (about two seconds at 60 fps).
constexpr std::uint64_t IdleFrames = 120;
// Pages are this many pixels square (or the renderer's largest texture, if smaller); every sprite
// sheet of the game fits in one. Pictures larger than half a page get uploads of their own.
constexpr int PageSide = 2048;
// Clear pixels between packed pictures, so that no picture's edge samples its neighbour.
constexpr int PackGap = 1;

// Values outside 0 to 1 are clamped before scaling, so the cast cannot wrap; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }

SDL_BlendMode BlendOf(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha: break;
    }
    // Alpha shares this return with any value outside the enum, so a mode is always set.
    return SDL_BLENDMODE_BLEND;
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    // Blending is only switched on for see-through colours; at alpha 1 overwriting gives the same
    // pixels.
    SDL_SetRenderDrawBlendMode(renderer, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
}
}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer) : _renderer(renderer) {
    if (!renderer) throw std::invalid_argument("SdlBackend needs a renderer");
}

SdlBackend::~SdlBackend() { ReleaseUploads(); }

void SdlBackend::ReleaseUploads() {
    for (auto& [id, upload] : _uploads) {
        // A packed picture points at its page's texture, which other uploads share, so pages are
        // destroyed once each below. Both containers end up empty, which makes a second call
        // harmless.
        if (upload.picture && !upload.packed) SDL_DestroyTexture(upload.picture);
        if (upload.silhouette) SDL_DestroyTexture(upload.silhouette);
    }
    _uploads.clear();
    for (Page& page : _pages) SDL_DestroyTexture(page.texture);
    _pages.clear();
}

Vector2Int SdlBackend::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {w, h};
}

void SdlBackend::Clear(Color color) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(_renderer);
}

// Takes over `reuse`: a texture of the right size is overwritten, any other is destroyed. The
// caller must therefore replace its pointer with the result, even when that is null.
SDL_Texture* SdlBackend::Make(const Texture& texture, const std::vector<std::uint32_t>& pixels, SDL_Texture* reuse) {
    int w = 0, h = 0;
    if (reuse && (SDL_QueryTexture(reuse, nullptr, nullptr, &w, &h) != 0 || w != texture.Width() || h != texture.Height())) {
        SDL_DestroyTexture(reuse);
        reuse = nullptr;
    }
    SDL_Texture* made = reuse ? reuse
                              : SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                                  texture.Height());
    if (!made) return nullptr;
    SDL_UpdateTexture(made, nullptr, pixels.data(), texture.Width() * 4);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

// Fills pages in shelves: pictures go left to right, and a full row starts a new one below its
// tallest picture. With side 2048, a 100x50 picture needs 101x51; at shelfX 2000 it would end at
// 2101, so it moves to x 0 and down by shelfHeight.
bool SdlBackend::Pack(const Texture& texture, Upload& upload) {
    int side = PageSide;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
        if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
    }
    const int w = texture.Width() + PackGap, h = texture.Height() + PackGap;
    // At side 2048 the limit is 1023 pixels a side plus the gap. Whatever passes is sure to fit on
    // an empty page.
    if (w > side / 2 || h > side / 2) return false;
    // Works on copies and writes to the page only on success, so a page too full for this picture
    // keeps its room for a smaller one.
    auto place = [&](Page& page) {
        int x = page.shelfX, y = page.shelfY, shelf = page.shelfHeight;
        if (x + w > side) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h > side) return false;
        page.shelfX = x + w;
        page.shelfY = y;
        page.shelfHeight = std::max(shelf, h);
        upload.picture = page.texture;
        upload.place = {x, y, texture.Width(), texture.Height()};
        return true;
    };
    for (Page& page : _pages)
        if (place(page)) return true;
    Page page;
    page.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!page.texture) return false;
    // SDL does not define a new texture's contents, so the page is cleared for the gaps to be
    // transparent.
    const std::vector<std::uint32_t> clear(static_cast<std::size_t>(side) * side, 0);
    SDL_UpdateTexture(page.texture, nullptr, clear.data(), side * 4);
    SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
    _pages.push_back(page);
    // Placing must use the stored page, not the local copy, or the shelf position would be lost
    // and the next picture would land on this one.
    return place(_pages.back());
}

// Returns the up-to-date upload, or null for an empty texture or a failed SDL texture. The pointer
// stays valid until the entry is erased, as unordered_map does not move its elements.
SdlBackend::Upload* SdlBackend::Prepare(const Texture& texture) {
    if (texture.Width() == 0 || texture.Height() == 0) return nullptr;
    Upload& upload = _uploads[texture.Id()];
    // A picture that already has a texture of its own stays out of the pages, so one that Pack
    // refused is not offered again on each draw.
    if (texture.Packed() && (upload.packed || !upload.picture)) {
        if (!upload.packed || upload.version != texture.Version()) {
            // A picture that changed size needs a new place.
            if (!upload.packed || upload.place.width != texture.Width() || upload.place.height != texture.Height()) {
                upload.picture = nullptr;
                upload.packed = Pack(texture, upload);
            }
            if (upload.packed) {
                const SDL_Rect r{upload.place.x, upload.place.y, upload.place.width, upload.place.height};
                SDL_UpdateTexture(upload.picture, &r, texture.Pixels().data(), texture.Width() * 4);
                upload.version = texture.Version();
            }
        }
        if (upload.packed) {
            upload.lastUsedFrame = _frame;
            return &upload;
        }
    }
    if (!upload.picture || upload.version != texture.Version()) {
        // After a failure `picture` is null, so the next draw tries again despite the matching
        // version.
        upload.picture = Make(texture, texture.Pixels(), upload.picture);
        upload.version = texture.Version();
    }
    upload.lastUsedFrame = _frame;
    return upload.picture ? &upload : nullptr;
}

SDL_Texture* SdlBackend::Silhouette(const Texture& texture, Upload& upload) {
    if (!upload.silhouette || upload.silhouetteVersion != texture.Version()) {
        std::vector<std::uint32_t> white(texture.Pixels().size());
        // Keeps the alpha byte and sets the colour to white: 0x80123456 becomes 0x80FFFFFF. White
        // lets the colour modulation produce the blink colour exactly.
        for (std::size_t i = 0; i < white.size(); ++i) white[i] = (texture.Pixels()[i] & 0xFF000000u) | 0x00FFFFFFu;
        upload.silhouette = Make(texture, white, upload.silhouette);
        upload.silhouetteVersion = texture.Version();
    }
    return upload.silhouette;
}

RectInt SdlBackend::VisiblePart(const Texture& texture, Upload& upload, RectInt source) {
    // Sources reaching outside the texture cannot be scanned pixel by pixel, and larger sides
    // would not fit the key below.
    if (source.width <= 0 || source.height <= 0 || source.x < 0 || source.y < 0 || source.x + source.width > texture.Width() ||
        source.y + source.height > texture.Height() || texture.Width() > 0xFFFF || texture.Height() > 0xFFFF)
        return source;
    // New pixels may have a different outline, so all rectangles measured for the old version go.
    if (upload.visibleVersion != texture.Version()) {
        upload.visible.clear();
        upload.visibleVersion = texture.Version();
    }
    // Inside a texture of at most 65,535 pixels a side, each number fits 16 bits.
    const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint16_t>(source.x)) |
                              static_cast<std::uint64_t>(static_cast<std::uint16_t>(source.y)) << 16 |
                              static_cast<std::uint64_t>(static_cast<std::uint16_t>(source.width)) << 32 |
                              static_cast<std::uint64_t>(static_cast<std::uint16_t>(source.height)) << 48;
    if (auto it = upload.visible.find(key); it != upload.visible.end()) return it->second;
    // The bounds start inside out, so the first visible pixel sets all four and x1 < x0 afterwards
    // means none was found. For x 16, width 16 they start at 32 and 15; visible columns 20 to 27
    // give x 20, width 8.
    int x0 = source.x + source.width, y0 = source.y + source.height, x1 = source.x - 1, y1 = source.y - 1;
    for (int y = source.y; y < source.y + source.height; ++y)
        for (int x = source.x; x < source.x + source.width; ++x)
            if (texture.Pixel(x, y) >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    const RectInt part = x1 < x0 ? RectInt{source.x, source.y, 0, 0} : RectInt{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    // Empty results are stored too, so a wholly clear source is scanned once per version.
    upload.visible[key] = part;
    return part;
}

void SdlBackend::DrawTexture(const Texture& texture, RectInt source, Rect dest, const DrawStyle& style) {
    Upload* upload = Prepare(texture);
    if (!upload) return;
    // Without blending a clear pixel replaces what is below, so nothing is cut off.
    const RectInt part = style.blend == BlendMode::Opaque ? source : VisiblePart(texture, *upload, source);
    // Leaves before the blink pass as well: a clear picture has no silhouette to show.
    if (part.width <= 0 || part.height <= 0) return;
    // The part's place in `dest`, counted from the mirrored side when the picture is flipped; it
    // turns about the centre of the whole `dest`, as the whole picture would.
    const float scaleX = dest.width / static_cast<float>(source.width), scaleY = dest.height / static_cast<float>(source.height);
    // With a source 16 wide at x 0 and a visible part at x 2, width 10, `left` is 2 unflipped and
    // 16 - 12 = 4 flipped.
    const int left = style.flipX ? source.x + source.width - (part.x + part.width) : part.x - source.x;
    const int top = style.flipY ? source.y + source.height - (part.y + part.height) : part.y - source.y;
    const SDL_FRect dst{dest.x + static_cast<float>(left) * scaleX, dest.y + static_cast<float>(top) * scaleY,
                        static_cast<float>(part.width) * scaleX, static_cast<float>(part.height) * scaleY};
    // SDL counts the pivot from the corner of `dst`. For dest.x 100, width 32 and dst.x 104 it is
    // 12, which is still 116 on screen.
    const SDL_FPoint pivot{dest.x + dest.width / 2 - dst.x, dest.y + dest.height / 2 - dst.y};
    source = part;
    const SDL_Rect src{source.x + upload->place.x, source.y + upload->place.y, source.width, source.height};
    const int flip = (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on a screen whose y grows downwards.
    const double angle = -static_cast<double>(style.angle);

    SDL_Texture* picture = upload->picture;
    // SDL keeps blend mode and modulation on the texture, and a page serves many pictures, so they
    // are set afresh before each copy.
    SDL_SetTextureBlendMode(picture, BlendOf(style.blend));
    SDL_SetTextureColorMod(picture, Channel(style.color.r), Channel(style.color.g), Channel(style.color.b));
    SDL_SetTextureAlphaMod(picture, Channel(style.color.a));
    SDL_RenderCopyExF(_renderer, picture, &src, &dst, angle, &pivot, static_cast<SDL_RendererFlip>(flip));

    if (style.blinkStrength > 0) {
        SDL_Texture* silhouette = Silhouette(texture, *upload);
        if (!silhouette) return;
        SDL_SetTextureBlendMode(silhouette, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(silhouette, Channel(style.blink.r), Channel(style.blink.g), Channel(style.blink.b));
        // The picture's own opacity scales the flash, so a faded sprite flashes faintly: strength
        // 0.5 at alpha 0.8 gives 0.4, or 102.
        SDL_SetTextureAlphaMod(silhouette, Channel(Mathf::Clamp01(style.blinkStrength) * style.color.a));
        // Silhouettes are uploads of their own, never packed.
        const SDL_Rect own{source.x, source.y, source.width, source.height};
        SDL_RenderCopyExF(_renderer, silhouette, &own, &dst, angle, &pivot, static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlBackend::FillRect(Rect dest, Color color) {
    SetDrawColor(_renderer, color);
    const SDL_FRect r{dest.x, dest.y, dest.width, dest.height};
    SDL_RenderFillRectF(_renderer, &r);
}

void SdlBackend::DrawRect(Rect dest, Color color) {
    SetDrawColor(_renderer, color);
    const SDL_FRect r{dest.x, dest.y, dest.width, dest.height};
    SDL_RenderDrawRectF(_renderer, &r);
}

void SdlBackend::DrawLine(Vector2 from, Vector2 to, Color color) {
    SetDrawColor(_renderer, color);
    SDL_RenderDrawLineF(_renderer, from.x, from.y, to.x, to.y);
}

void SdlBackend::SetClip(std::optional<RectInt> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(_renderer, &r);
}

// The frame count moves only here, so a back end that is never presented drops no idle uploads.
void SdlBackend::Present() {
    SDL_RenderPresent(_renderer);
    ++_frame;
    if (_frame % 60 == 0) DropIdleUploads();
}

// Checked every 60 frames against a limit of 120, an unused upload goes 121 to 180 frames after
// its last draw. One last drawn at frame 60 survives the check at 180 and goes at 240.
void SdlBackend::DropIdleUploads() {
    for (auto it = _uploads.begin(); it != _uploads.end();) {
        // Packed pictures keep their places: dropping one would only leave a hole in its page.
        if (!it->second.packed && _frame - it->second.lastUsedFrame > IdleFrames) {
            if (it->second.picture) SDL_DestroyTexture(it->second.picture);
            if (it->second.silhouette) SDL_DestroyTexture(it->second.silhouette);
            // Erasing invalidates the iterator, so the loop goes on from the one `erase` returns.
            it = _uploads.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBackend::ForgetTexture(std::uint64_t textureId) {
    auto it = _uploads.find(textureId);
    if (it == _uploads.end()) return;
    // A page is left alone because other pictures live in it; only the entry goes. Unknown ids are
    // ignored.
    if (it->second.picture && !it->second.packed) SDL_DestroyTexture(it->second.picture);
    if (it->second.silhouette) SDL_DestroyTexture(it->second.silhouette);
    _uploads.erase(it);
}

// Call it before Present, since SDL does not promise that the drawn picture survives presenting.
Texture SdlBackend::ReadPixels() const {
    const Vector2Int size = OutputSize();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.x * 4) != 0)
        throw std::runtime_error(std::string("cannot read the drawn picture: ") + SDL_GetError());
    // A picture on screen is opaque; some renderers leave the alpha of the target undefined.
    for (auto& p : pixels) p |= 0xFF000000u;
    return Texture("screenshot", size.x, size.y, std::move(pixels));
}

// A failed read throws before SavePng is called.
void SdlBackend::SaveScreenshot(const std::filesystem::path& file) { ReadPixels().SavePng(file); }

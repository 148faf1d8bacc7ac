#include "engine/render/SdlBackend.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {
// Uploads not drawn for this many presented frames are dropped (about two seconds at 60 fps).
constexpr std::uint64_t IdleFrames = 120;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }

void SetDrawColor(SDL_Renderer* renderer, Color color) {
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
        if (upload.picture) SDL_DestroyTexture(upload.picture);
        if (upload.silhouette) SDL_DestroyTexture(upload.silhouette);
    }
    _uploads.clear();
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

SdlBackend::Upload* SdlBackend::Prepare(const Texture& texture) {
    if (texture.Width() == 0 || texture.Height() == 0) return nullptr;
    Upload& upload = _uploads[texture.Id()];
    if (!upload.picture || upload.version != texture.Version()) {
        upload.picture = Make(texture, texture.Pixels(), upload.picture);
        upload.version = texture.Version();
    }
    upload.lastUsedFrame = _frame;
    return upload.picture ? &upload : nullptr;
}

SDL_Texture* SdlBackend::Silhouette(const Texture& texture, Upload& upload) {
    if (!upload.silhouette || upload.silhouetteVersion != texture.Version()) {
        std::vector<std::uint32_t> white(texture.Pixels().size());
        for (std::size_t i = 0; i < white.size(); ++i) white[i] = (texture.Pixels()[i] & 0xFF000000u) | 0x00FFFFFFu;
        upload.silhouette = Make(texture, white, upload.silhouette);
        upload.silhouetteVersion = texture.Version();
    }
    return upload.silhouette;
}

void SdlBackend::DrawTexture(const Texture& texture, RectInt source, Rect dest, const DrawStyle& style) {
    Upload* upload = Prepare(texture);
    if (!upload) return;
    const SDL_Rect src{source.x, source.y, source.width, source.height};
    const SDL_FRect dst{dest.x, dest.y, dest.width, dest.height};
    const int flip = (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on a screen whose y grows downwards.
    const double angle = -static_cast<double>(style.angle);

    SDL_Texture* picture = upload->picture;
    SDL_SetTextureBlendMode(picture, style.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(picture, Channel(style.color.r), Channel(style.color.g), Channel(style.color.b));
    SDL_SetTextureAlphaMod(picture, Channel(style.color.a));
    SDL_RenderCopyExF(_renderer, picture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));

    if (style.blinkStrength > 0) {
        SDL_Texture* silhouette = Silhouette(texture, *upload);
        if (!silhouette) return;
        SDL_SetTextureBlendMode(silhouette, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(silhouette, Channel(style.blink.r), Channel(style.blink.g), Channel(style.blink.b));
        SDL_SetTextureAlphaMod(silhouette, Channel(Mathf::Clamp01(style.blinkStrength) * style.color.a));
        SDL_RenderCopyExF(_renderer, silhouette, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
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

void SdlBackend::Present() {
    SDL_RenderPresent(_renderer);
    ++_frame;
    if (_frame % 60 == 0) DropIdleUploads();
}

void SdlBackend::DropIdleUploads() {
    for (auto it = _uploads.begin(); it != _uploads.end();) {
        if (_frame - it->second.lastUsedFrame > IdleFrames) {
            if (it->second.picture) SDL_DestroyTexture(it->second.picture);
            if (it->second.silhouette) SDL_DestroyTexture(it->second.silhouette);
            it = _uploads.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBackend::ForgetTexture(std::uint64_t textureId) {
    auto it = _uploads.find(textureId);
    if (it == _uploads.end()) return;
    if (it->second.picture) SDL_DestroyTexture(it->second.picture);
    if (it->second.silhouette) SDL_DestroyTexture(it->second.silhouette);
    _uploads.erase(it);
}

Texture SdlBackend::ReadPixels() const {
    const Vector2Int size = OutputSize();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.x * 4) != 0)
        throw std::runtime_error(std::string("cannot read the drawn picture: ") + SDL_GetError());
    // A picture on screen is opaque; some renderers leave the alpha of the target undefined.
    for (auto& p : pixels) p |= 0xFF000000u;
    return Texture("screenshot", size.x, size.y, std::move(pixels));
}

void SdlBackend::SaveScreenshot(const std::filesystem::path& file) { ReadPixels().SavePng(file); }

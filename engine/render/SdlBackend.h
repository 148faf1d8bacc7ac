#pragma once
// Draws with an SDL renderer: the window's accelerated one, or a software renderer on a surface
// (OffscreenBackend). Each Texture is uploaded on first use, keyed by its id, and uploaded again
// when its version changes. Uploads that have not been drawn for a few seconds' worth of frames
// are dropped, so textures that died do not hold video memory.
//
// The hit flash is drawn as a second pass: a white silhouette of the picture (its alpha only),
// coloured with the blink colour and laid over the picture with the blink strength as opacity,
// which gives exactly the blink colour at strength 1 and keeps the picture's outline.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

class SdlBackend : public RenderBackend {
public:
    // The renderer is not owned and must outlive the back end.
    explicit SdlBackend(SDL_Renderer* renderer);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool Draws() const override { return true; }
    Vector2Int OutputSize() const override;

    void Clear(Color color) override;
    void DrawTexture(const Texture& texture, RectInt source, Rect dest, const DrawStyle& style) override;
    void FillRect(Rect dest, Color color) override;
    void DrawRect(Rect dest, Color color) override;
    void DrawLine(Vector2 from, Vector2 to, Color color) override;
    void SetClip(std::optional<RectInt> clip) override;
    void Present() override;
    void SaveScreenshot(const std::filesystem::path& file) override;
    void ForgetTexture(std::uint64_t textureId) override;

    // What has been drawn since the last Clear, read back from the renderer.
    Texture ReadPixels() const;
    std::size_t UploadCount() const { return _uploads.size(); }
    SDL_Renderer* Renderer() const { return _renderer; }

protected:
    // Frees every upload; owners of the renderer call it before destroying the renderer.
    void ReleaseUploads();

private:
    struct Upload {
        SDL_Texture* picture = nullptr;
        SDL_Texture* silhouette = nullptr;  // made when the texture first blinks
        std::uint64_t version = 0;
        std::uint64_t silhouetteVersion = 0;
        std::uint64_t lastUsedFrame = 0;
    };
    Upload* Prepare(const Texture& texture);
    SDL_Texture* Silhouette(const Texture& texture, Upload& upload);
    SDL_Texture* Make(const Texture& texture, const std::vector<std::uint32_t>& pixels, SDL_Texture* reuse);
    void DropIdleUploads();

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Upload> _uploads;
    std::uint64_t _frame = 0;
};

#pragma once
// Draws with an SDL renderer: the window's accelerated one, or a software renderer on a surface
// (OffscreenBackend). Each Texture is uploaded on first use, keyed by its id, and uploaded again
// when its version changes. Uploads that have not been drawn for a few seconds' worth of frames
// are dropped, so textures that died do not hold video memory.
//
// The hit flash is drawn as a second pass: a white silhouette of the picture (its alpha only),
// coloured with the blink colour and laid over the picture with the blink strength as opacity,
// which gives exactly the blink colour at strength 1 and keeps the picture's outline.
//
// Packed textures (sprite sheets) share pages: large uploads holding many pictures side by side,
// so that a crowd of actors of many kinds draws as one batch instead of one draw call per change
// of texture. A packed picture keeps its place for as long as the back end lives, and is written
// again in place when its pixels change.
//
// Only the part of a blended picture that has a visible pixel is drawn: the clear border around it
// is cut off (found once per picture and version), which leaves every drawn pixel as it was and
// spares the renderer filling pixels that would not change.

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
    std::size_t PageCount() const { return _pages.size(); }
    SDL_Renderer* Renderer() const { return _renderer; }

protected:
    // Frees every upload; owners of the renderer call it before destroying the renderer.
    void ReleaseUploads();

private:
    struct Upload {
        SDL_Texture* picture = nullptr;  // its own, or the page it is packed in
        bool packed = false;
        RectInt place;  // where the picture lies in its page (packed only)
        SDL_Texture* silhouette = nullptr;  // made when the texture first blinks
        std::uint64_t version = 0;
        std::uint64_t silhouetteVersion = 0;
        std::uint64_t lastUsedFrame = 0;
        // The visible part of each source rectangle drawn, by rectangle, for `visibleVersion`.
        std::unordered_map<std::uint64_t, RectInt> visible;
        std::uint64_t visibleVersion = 0;
    };
    // One shared upload; pictures go in shelves from the top-left.
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    Upload* Prepare(const Texture& texture);
    // Finds room in a page (making a new page when none has it); false when the picture is too
    // large for a page or no page can be made.
    bool Pack(const Texture& texture, Upload& upload);
    SDL_Texture* Silhouette(const Texture& texture, Upload& upload);
    // The smallest rectangle inside `source` that holds all its pixels that are not fully clear
    // (empty when there is none); `source` itself when it reaches outside the texture.
    RectInt VisiblePart(const Texture& texture, Upload& upload, RectInt source);
    SDL_Texture* Make(const Texture& texture, const std::vector<std::uint32_t>& pixels, SDL_Texture* reuse);
    void DropIdleUploads();

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Upload> _uploads;
    std::vector<Page> _pages;
    std::uint64_t _frame = 0;
};

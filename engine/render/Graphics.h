#pragma once
// The drawing of one frame: the world through the main camera (tile maps and sprites sorted by
// layer and order, only what the camera sees), then the screen-space overlays (the user
// interface, debug outlines) in the order they subscribed. The engine owns one Graphics and
// calls DrawFrame from its draw phase.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

class Camera;
class SpriteRenderer;
class TilemapRenderer;

class Graphics {
public:
    explicit Graphics(std::unique_ptr<RenderBackend> backend);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The engine's Graphics, or nullptr (tests that draw make their own current).
    static Graphics* Current() { return _current; }
    void MakeCurrent() { _current = this; }

    RenderBackend& Backend() { return *_backend; }
    // Output size in pixels (the window's drawable size; the off-screen size headless).
    Vector2Int ScreenSize() const;
    void SetScreenSize(Vector2Int size);  // headless and tests; the window reports its own

    // Clears, draws the world and the overlays, and presents. Nothing happens when the back end
    // does not draw, unless a screenshot is waiting: then the frame is drawn off screen too.
    void DrawFrame();
    // Writes the next drawn frame to a PNG file (the window's or an off-screen one headless).
    void RequestScreenshot(std::filesystem::path file);
    // Draws one frame at once into an off-screen software surface and writes it; used headless.
    void DrawScreenshotNow(const std::filesystem::path& file);

    // Draw pass for screen-space layers: called with the back end after the world.
    CallbackList<RenderBackend&> onDrawOverlay;

    // Sorting layers, back to front; unknown names sort as "Default".
    void SetSortingLayers(std::vector<std::string> names);
    int SortingLayerIndex(const std::string& name) const;

    // Counters of the last drawn frame, for the debug overlay and benchmarks.
    struct Stats {
        int spritesDrawn = 0;
        int spritesCulled = 0;
        int tileChunksDrawn = 0;
    };
    Stats LastStats() const { return _stats; }

    // Renderers register themselves while enabled.
    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);
    void Add(TilemapRenderer& renderer);
    void Remove(TilemapRenderer& renderer);

    Color background{0.11f, 0.14f, 0.19f, 1.f};

private:
    void DrawWorld(RenderBackend& backend);

    std::unique_ptr<RenderBackend> _backend;
    Vector2Int _screenSize{1280, 720};
    std::optional<std::filesystem::path> _pendingScreenshot;
    std::vector<std::string> _sortingLayers{"Default"};
    std::vector<SpriteRenderer*> _sprites;
    std::vector<TilemapRenderer*> _tilemaps;
    Stats _stats;
    static inline Graphics* _current = nullptr;
};

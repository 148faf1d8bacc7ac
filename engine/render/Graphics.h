#pragma once
// The drawing of one frame: the world through the main camera (tile maps and sprites sorted by
// layer, order and depth as DrawOrder says, only what the camera sees), then the screen-space overlays (the user
// interface, debug outlines) in the order they subscribed. The engine owns one Graphics and
// calls DrawFrame from its draw phase.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/SwapRegistry.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileChunkStacks.h"
#include "engine/render/TilemapRenderer.h"

class Camera;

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
    // Swaps the back end (the window's once it is open); the old one is destroyed.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    // Output size in pixels (the window's drawable size; the off-screen size headless).
    Vector2Int ScreenSize() const;
    void SetScreenSize(Vector2Int size);  // headless and tests; the window reports its own

    // Clears, draws the world and the overlays, and presents. Nothing happens when the back end
    // does not draw, unless a screenshot is waiting: then the frame is drawn off screen too.
    void DrawFrame();
    // Writes the next drawn frame to a PNG file (the window's or an off-screen one headless).
    void RequestScreenshot(std::filesystem::path file);
    // Draws a frame at once and writes it: the window's own frame (then presented) when the back
    // end draws, else one drawn into an off-screen software surface. Throws when it cannot write.
    void DrawScreenshotNow(const std::filesystem::path& file);

    // Draw pass for screen-space layers: called with the back end after the world.
    CallbackList<RenderBackend&> onDrawOverlay;

    // Draws the world and the overlays into any back end (cleared first), without presenting,
    // as the camera sees it on a screen of that back end's size.
    void DrawInto(RenderBackend& backend);

    // Sorting layers, back to front; unknown names sort as "Default" (or first when the list has
    // no "Default").
    void SetSortingLayers(std::vector<std::string> names);
    int SortingLayerIndex(const std::string& name) const;

    // Counters of the last drawn frame, for the debug overlay and benchmarks. Tile maps drawn one
    // after another on the same grid draw one stacked picture per chunk cell.
    struct Stats {
        int spritesDrawn = 0;
        int spritesCulled = 0;
        int tileChunksDrawn = 0;
    };
    Stats LastStats() const { return _stats; }
    std::size_t SpriteCount() const { return _sprites.Size(); }
    std::size_t TilemapCount() const { return _tilemaps.Size(); }

    // Renderers register themselves while enabled.
    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);
    void Add(TilemapRenderer& renderer);
    void Remove(TilemapRenderer& renderer);

    Color background{0.11f, 0.14f, 0.19f, 1.f};

private:
    // One renderer that passed culling; _drawOrder says when it is drawn.
    struct DrawItem {
        int kind;  // 0 tile map, 1 sprite
        void* renderer;
        SpriteRenderer::Placement placement;  // sprites: where it lands, worked out once
    };
    struct Projection;
    void DrawWorld(RenderBackend& backend);
    // Draws the tile maps of the draw list's entries [first, last), all tile maps, as stacks.
    void DrawTiles(RenderBackend& backend, std::size_t first, std::size_t last, const Rect& view, const Projection& projection);
    // A renderer joins one Graphics at a time (leaving the one it was in) and leaves it again.
    template <class Renderer, class Registry>
    void Join(Renderer& renderer, Registry& registry);
    template <class Renderer, class Registry>
    void Leave(Renderer& renderer, Registry& registry);

    std::unique_ptr<RenderBackend> _backend;
    Vector2Int _screenSize{1280, 720};
    std::optional<std::filesystem::path> _pendingScreenshot;
    std::vector<std::string> _sortingLayers{"Default"};
    SwapRegistry<SpriteRenderer*, IndexField<&SpriteRenderer::_graphicsIndex>> _sprites;
    SwapRegistry<TilemapRenderer*, IndexField<&TilemapRenderer::_graphicsIndex>> _tilemaps;
    // Reused every frame so that drawing does not allocate.
    std::vector<DrawItem> _drawList;
    DrawOrder _drawOrder;
    struct StackedChunk {
        TilemapRenderer::ChunkView view;
        std::size_t layer;  // the map's place in its run, bottom first
    };
    std::vector<StackedChunk> _stackedChunks;
    std::vector<TilemapRenderer::ChunkView> _chunkViews;
    std::vector<TileChunkStacks::Layer> _stackLayers;
    TileChunkStacks _tileStacks;
    Stats _stats;
    static inline Graphics* _current = nullptr;
};

/*
 * Draws the world as the main camera sees it, then an overlay, into a render backend. Sprite and
 * tile map renderers sit in two registries and point back to the Graphics they joined, which keeps
 * them in one at a time. DrawFrame leads through DrawInto to DrawWorld, which drops sprites out of
 * view, gathers the rest in a draw list and sorts entries that refer to it by index. Sprites are
 * then drawn one by one, while runs of tile maps go to DrawTiles. The lists are members that are
 * cleared for reuse.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"

// World (y up) to output pixels (y down) for one camera on one output.
struct Graphics::Projection {
    Vector2 center;
    float pixelsPerUnit;
    Vector2 half;  // half the output size in pixels

    float X(float worldX) const { return half.x + (worldX - center.x) * pixelsPerUnit; }
    // Minus, because output y grows downwards: at 72 pixels per unit on 720 rows, a point one unit
    // above the centre lands on 360 - 72 = 288.
    float Y(float worldY) const { return half.y - (worldY - center.y) * pixelsPerUnit; }
};

Graphics::Graphics(std::unique_ptr<RenderBackend> backend) : _backend(std::move(backend)) {}

// Renderers can outlive this object; clearing their back pointers keeps a later Join from calling
// Remove on a destroyed Graphics.
Graphics::~Graphics() {
    for (SpriteRenderer* r : _sprites) r->_graphics = nullptr;
    for (TilemapRenderer* r : _tilemaps) r->_graphics = nullptr;
    if (_current == this) _current = nullptr;
}

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) { _backend = std::move(backend); }

// A backend that draws decides the size itself; the size from SetScreenSize counts only for one
// that does not.
Vector2Int Graphics::ScreenSize() const { return _backend->Draws() ? _backend->OutputSize() : _screenSize; }

void Graphics::SetScreenSize(Vector2Int size) { _screenSize = {std::max(size.x, 1), std::max(size.y, 1)}; }

void Graphics::SetSortingLayers(std::vector<std::string> names) {
    // The list is never left empty, so index 0, the last resort of SortingLayerIndex, names a real
    // layer.
    if (names.empty()) names.push_back("Default");
    _sortingLayers = std::move(names);
}

// An unknown name gets the layer called Default, wherever it stands: with Back, Default, Front,
// the name Fog gives 1.
int Graphics::SortingLayerIndex(const std::string& name) const {
    int fallback = 0;
    for (std::size_t i = 0; i < _sortingLayers.size(); ++i) {
        if (_sortingLayers[i] == name) return static_cast<int>(i);
        if (_sortingLayers[i] == "Default") fallback = static_cast<int>(i);
    }
    return fallback;
}

template <class Renderer, class Registry>
void Graphics::Join(Renderer& renderer, Registry& registry) {
    // Joining again changes nothing, which keeps a renderer from being listed twice.
    if (renderer._graphics == this) return;
    // Has to come before the pointer changes, since Leave ignores a renderer that does not point
    // to its Graphics.
    if (renderer._graphics) renderer._graphics->Remove(renderer);
    renderer._graphics = this;
    registry.Add(&renderer);
}

template <class Renderer, class Registry>
void Graphics::Leave(Renderer& renderer, Registry& registry) {
    if (renderer._graphics != this) return;
    // Drawing order comes from the sequence numbers, not from the registry.
    registry.RemoveAt(renderer._graphicsIndex);
    renderer._graphics = nullptr;
}

void Graphics::Add(SpriteRenderer& renderer) { Join(renderer, _sprites); }
void Graphics::Remove(SpriteRenderer& renderer) { Leave(renderer, _sprites); }
void Graphics::Add(TilemapRenderer& renderer) { Join(renderer, _tilemaps); }
void Graphics::Remove(TilemapRenderer& renderer) { Leave(renderer, _tilemaps); }

void Graphics::DrawFrame() {
    if (_pendingScreenshot) {
        // Copied and cleared before drawing, so a failed screenshot is not tried again each frame,
        // and a request made while drawing is kept for the next frame.
        const std::filesystem::path file = *_pendingScreenshot;
        _pendingScreenshot.reset();
        // The screenshot's drawing is this frame's (presented in a window), whether or not the
        // file could be written.
        try {
            DrawScreenshotNow(file);
        } catch (const std::exception& e) {
            Log::Error("screenshot " + file.string() + " failed: " + e.what());
        }
        return;
    }
    // Checked only after the screenshot branch, because a backend that does not draw can still
    // have a screenshot made offscreen.
    if (!_backend->Draws()) return;
    DrawInto(*_backend);
    _backend->Present();
}

void Graphics::RequestScreenshot(std::filesystem::path file) { _pendingScreenshot = std::move(file); }

void Graphics::DrawScreenshotNow(const std::filesystem::path& file) {
    if (_backend->Draws()) {
        DrawInto(*_backend);
        // Read back before presenting: after a present the back buffer's content is undefined.
        try {
            _backend->SaveScreenshot(file);
        } catch (...) {
            // The frame is complete even if saving failed, so it is still shown before the error
            // goes on to the caller.
            _backend->Present();
            throw;
        }
        _backend->Present();
    } else {
        // Uses the size that Camera's conversions also go by if this is the current Graphics, so
        // the picture matches them.
        OffscreenBackend offscreen(ScreenSize());
        DrawInto(offscreen);
        offscreen.SaveScreenshot(file);
    }
    Log::Info("screenshot " + file.string());
}

void Graphics::DrawInto(RenderBackend& backend) {
    const Camera* camera = Camera::Main();
    // A clip left over from earlier drawing, such as the overlay's, must not cut into the new
    // frame.
    backend.SetClip(std::nullopt);
    backend.Clear(camera ? camera->BackgroundColor() : background);
    DrawWorld(backend);
    onDrawOverlay.Invoke(backend);
}

void Graphics::DrawWorld(RenderBackend& backend) {
    // Reset before the early returns, so a frame without a camera reports zeros and not the
    // previous counts.
    _stats = {};
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vector2Int output = backend.OutputSize();
    if (output.x <= 0 || output.y <= 0) return;

    const float viewHeight = 2 * camera->OrthographicSize();
    // Taken from the backend being drawn into, whose size may differ from the current screen's.
    // Size 5 on 1280x720 gives a view 10 high and about 17.8 wide, at 72 pixels per unit.
    const float viewWidth = viewHeight * static_cast<float>(output.x) / static_cast<float>(output.y);
    const Vector2 center = camera->Center();
    const Rect view{center.x - viewWidth / 2, center.y - viewHeight / 2, viewWidth, viewHeight};
    const Projection projection{center, static_cast<float>(output.y) / viewHeight,
                                {static_cast<float>(output.x) / 2, static_cast<float>(output.y) / 2}};

    _drawList.clear();
    _drawOrder.Clear();
    for (TilemapRenderer* tiles : _tilemaps) {
        // The list's size is the index the next push_back will fill, so the order entry has to be
        // added before the item.
        _drawOrder.AddTilemap(SortingLayerIndex(tiles->SortingLayerName()), tiles->SortingOrder(), tiles->_sequence,
                              static_cast<std::uint32_t>(_drawList.size()));
        _drawList.push_back({0, tiles, {}});
    }
    for (SpriteRenderer* sprite : _sprites) {
        // Sprites with nothing to draw are skipped without counting as culled. The drawing loop
        // below relies on this when it dereferences the sprite and its texture.
        if (!sprite->GetSprite() || !sprite->GetSprite()->texture) continue;
        const SpriteRenderer::Placement placement = sprite->WorldPlacement();
        const Bounds b = SpriteRenderer::BoundsOf(placement);
        const Vector3 mn = b.Min(), mx = b.Max();
        // Strict comparisons keep a sprite that only touches the view's edge.
        if (mx.x < view.x || mn.x > view.x + view.width || mx.y < view.y || mn.y > view.y + view.height) {
            ++_stats.spritesCulled;
            continue;
        }
        _drawOrder.AddSprite(*sprite, placement.pivot.y, *this, static_cast<std::uint32_t>(_drawList.size()));
        _drawList.push_back({1, sprite, placement});
    }
    // Only the entries move; the draw list stays as filled, so their indices remain valid.
    _drawOrder.Sort();

    const std::vector<DrawOrder::Entry>& entries = _drawOrder.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DrawItem& item = _drawList[entries[i].item];
        if (item.kind == 0) {
            // The tile maps drawn one right after another, with no sprite between them.
            std::size_t last = i + 1;
            while (last < entries.size() && _drawList[entries[last].item].kind == 0) ++last;
            DrawTiles(backend, i, last, view, projection);
            // The loop's own increment then lands on last. For map, map, sprite starting at 0,
            // last is 2, i becomes 1 and the sprite at 2 comes next.
            i = last - 1;
            continue;
        }
        auto* renderer = static_cast<SpriteRenderer*>(item.renderer);
        const Sprite& sprite = *renderer->GetSprite();
        const SpriteRenderer::Placement& p = item.placement;
        const float w = p.size.x * projection.pixelsPerUnit, h = p.size.y * projection.pixelsPerUnit;
        DrawStyle style;
        style.color = renderer->GetColor();
        style.flipX = p.flipX;
        style.flipY = p.flipY;
        style.angle = p.angle;
        style.blink = renderer->BlinkColor();
        style.blinkStrength = renderer->BlinkStrength();
        // The destination starts at its top-left corner, hence the projected centre minus half the
        // size in pixels.
        backend.DrawTexture(*sprite.texture, sprite.rect, {projection.X(p.center.x) - w / 2, projection.Y(p.center.y) - h / 2, w, h},
                            style);
        ++_stats.spritesDrawn;
    }
    _tileStacks.EndFrame();
}

// Draws the entries from first up to but not including last, all of which must be tile maps.
// Neighbours on the same grid form a group whose chunks are merged cell by cell, so that each cell
// costs one draw call.
void Graphics::DrawTiles(RenderBackend& backend, std::size_t first, std::size_t last, const Rect& view, const Projection& projection) {
    const std::vector<DrawOrder::Entry>& entries = _drawOrder.Entries();
    auto mapAt = [&](std::size_t i) { return static_cast<TilemapRenderer*>(_drawList[entries[i].item].renderer); };
    // Maps stack only on the same grid: the same origin and the same pixels per cell.
    while (first < last) {
        // Only maps next to each other in drawing order are grouped. With grids A, A, B, A the
        // groups are A A, B and A, so the last map still covers B.
        TilemapRenderer* bottom = mapAt(first);
        const Vector3 origin = bottom->transform().Position();
        std::size_t end = first + 1;
        while (end < last && mapAt(end)->transform().Position() == origin && mapAt(end)->PixelsPerCell() == bottom->PixelsPerCell()) ++end;

        _stackedChunks.clear();
        for (std::size_t i = first; i < end; ++i) {
            _chunkViews.clear();
            mapAt(i)->CollectVisible(view, _chunkViews);
            // The number kept with the chunk is its map's place in the group, 0 at the bottom; it
            // finds the map's colour again below.
            for (const auto& chunk : _chunkViews) _stackedChunks.push_back({chunk, i - first});
        }
        // Cell by cell, each cell's layers still bottom first.
        std::stable_sort(_stackedChunks.begin(), _stackedChunks.end(), [](const StackedChunk& a, const StackedChunk& b) {
            // Puts chunks of the same cell side by side, which the loop below needs to gather them
            // in one pass.
            return a.view.cell.y != b.view.cell.y ? a.view.cell.y < b.view.cell.y : a.view.cell.x < b.view.cell.x;
        });
        // No increment here: the inner loop moves c past all chunks of the cell, starting with the
        // one just taken.
        for (std::size_t c = 0; c < _stackedChunks.size();) {
            const TilemapRenderer::ChunkView& chunk = _stackedChunks[c].view;
            _stackLayers.clear();
            for (; c < _stackedChunks.size() && _stackedChunks[c].view.cell == chunk.cell; ++c)
                _stackLayers.push_back({_stackedChunks[c].view.texture, mapAt(first + _stackedChunks[c].layer)->GetColor()});
            const TileChunkStacks::Picture picture = _tileStacks.Stack(bottom->_sequence, chunk.cell, _stackLayers);
            DrawStyle style;
            style.color = picture.color;
            if (picture.opaque) style.blend = BlendMode::Opaque;
            // Edges rounded to whole pixels so that neighbouring chunks meet without seams.
            const float x0 = std::round(projection.X(chunk.world.x));
            // The width is the difference of rounded edges, not a rounded width. Chunks from 0 to
            // 100.4 and on to 200.8 get edges 0, 100 and 201, so they share 100 and the next one
            // starts at 201.
            const float x1 = std::round(projection.X(chunk.world.x + chunk.world.width));
            // The upper edge in the world is the smaller y in the output, so it gives y0.
            const float y0 = std::round(projection.Y(chunk.world.y + chunk.world.height));
            const float y1 = std::round(projection.Y(chunk.world.y));
            backend.DrawTexture(*picture.texture, {0, 0, picture.texture->Width(), picture.texture->Height()}, {x0, y0, x1 - x0, y1 - y0},
                                style);
            ++_stats.tileChunksDrawn;
        }
        first = end;
    }
}

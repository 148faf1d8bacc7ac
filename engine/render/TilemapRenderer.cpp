/*
 * Turns the visible part of a tile map into textures in two stages. Change events from the map
 * only set dirty flags on chunks that already exist; CollectVisible later walks the chunks meeting
 * the view, has Build composite the dirty ones and appends those with visible pixels to the
 * caller's list. Both stages depend on _overflow, which tells how far a sprite may stray from its
 * cell. Enabling connects to the map and registers with Graphics; disabling undoes both and drops
 * the chunks.
 */
#include "engine/render/TilemapRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/Tilemap.h"

namespace {
// Each constructor takes the current number and leaves the next, so a renderer made later has a
// higher one.
std::uint64_t nextSequence = 1;

// Rounds down where plain division rounds toward zero, so cells at negative coordinates get chunks
// of their own: with b = 16, -1 and -16 give -1 and -17 gives -2, while -1 / 16 would land in
// chunk 0. b must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Size of a tile's sprite in cells: one cell when it fits in one, else its own size.
Vector2 CellsCovered(const Sprite& sprite) {
    const Vector2 size = sprite.Size();
    // Both sides must fit: a 0.5 by 0.5 sprite is stretched over the whole cell, but a 0.5 by 2
    // one keeps both its measures.
    if (size.x <= 1.f + Mathf::Epsilon && size.y <= 1.f + Mathf::Epsilon) return {1, 1};
    return size;
}
}  // namespace

TilemapRenderer::TilemapRenderer() : _sequence(nextSequence++) {}

TilemapRenderer::~TilemapRenderer() {
    if (_graphics) {
        ForgetTextures();
        _graphics->Remove(*this);
    }
}

void TilemapRenderer::SetPixelsPerCell(int pixels) {
    // Checked before anything is stored, so a rejected value changes nothing. At the limit of 256
    // a chunk is 16 * 256 = 4096 pixels a side.
    if (pixels <= 0 || pixels > 256) throw std::invalid_argument("pixels per cell must be between 1 and 256");
    if (pixels == _pixelsPerCell) return;
    _pixelsPerCell = pixels;
    // The old textures stay in their chunks; Build refills them at the new size.
    for (auto& [key, chunk] : _chunks) chunk.dirty = true;
}

namespace {
void ReadPixelsPerCell(const Field& field, const nlohmann::json& value, int& pixels, TemplateReader&) {
    const int read = field.ValueAs<int>(value);
    if (read <= 0 || read > 256) throw field.Error("must be between 1 and 256");
    pixels = read;
}
}  // namespace

const FieldTable& TilemapRenderer::Fields() const {
    static const FieldTable table{Field::Of<&TilemapRenderer::_sortingLayer>("sortingLayer"),
                                  Field::Of<&TilemapRenderer::_sortingOrder>("sortingOrder"),
                                  Field::Of<&TilemapRenderer::_color>("color"),
                                  Field::With<&TilemapRenderer::_pixelsPerCell, ReadPixelsPerCell>("pixelsPerCell", FieldKind::Int)};
    return table;
}

void TilemapRenderer::Attach() {
    // With no Tilemap on the object there is no connection yet; CollectVisible calls this again
    // until one is found.
    _tilemap = GetComponent<Tilemap>();
    if (Tilemap* map = _tilemap.Get()) _tileConnection = map->onTileChanged.Connect(this, &TilemapRenderer::OnTileChanged);
}

void TilemapRenderer::OnEnable() {
    Attach();
    // Changes made while disabled were not heard: everything is composed again when seen.
    _chunks.clear();
    if (Graphics* graphics = Graphics::Current()) graphics->Add(*this);
}

void TilemapRenderer::OnDisable() {
    _tileConnection.Reset();
    if (_graphics) {
        // Must come before _chunks is cleared, since the texture ids are read from it.
        ForgetTextures();
        _graphics->Remove(*this);
    }
    _chunks.clear();
}

void TilemapRenderer::ForgetTextures() {
    for (auto& [key, chunk] : _chunks)
        if (chunk.texture) _graphics->Backend().ForgetTexture(chunk.texture->Id());
}

void TilemapRenderer::OnTileChanged(Vector3Int cell) {
    if (Tilemap* map = _tilemap.Get())
        if (const Tile* tile = map->GetTile(cell); tile && tile->sprite) {
            // The reach only grows: a sprite 2.5 cells wide gives ceil(2.5) - 1 = 2, a one-cell
            // sprite 0. After a clear GetTile finds nothing, and the reach kept from before still
            // marks the chunks the removed sprite was drawn into.
            const Vector2 cells = CellsCovered(*tile->sprite);
            _overflow = std::max(_overflow, static_cast<int>(std::ceil(std::max(cells.x, cells.y) - Mathf::Epsilon)) - 1);
        }
    // The cell's own chunk and those its sprite may reach up and to the right.
    const int x0 = FloorDiv(cell.x, ChunkCells), x1 = FloorDiv(cell.x + _overflow, ChunkCells);
    const int y0 = FloorDiv(cell.y, ChunkCells), y1 = FloorDiv(cell.y + _overflow, ChunkCells);
    // With _overflow 2, a change at x = 15 marks chunk columns 0 and 1. Chunks that do not exist
    // yet need no mark, because they start dirty.
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx)
            if (auto it = _chunks.find(Key(cx, cy)); it != _chunks.end()) it->second.dirty = true;
}

void TilemapRenderer::CollectVisible(const Rect& view, std::vector<ChunkView>& out) {
    // The map may have been added after its renderer.
    if (!_tilemap) {
        _tileConnection.Reset();
        Attach();
        _chunks.clear();
    }
    Tilemap* map = _tilemap.Get();
    if (!map) return;
    const BoundsInt bounds = map->CellBounds();
    if (bounds.size.x <= 0 || bounds.size.y <= 0 || bounds.size.z <= 0) return;
    const Vector3 origin = transform().Position();

    // Chunks that can show a tile, then only those the view meets.
    int cx0 = FloorDiv(bounds.position.x, ChunkCells), cx1 = FloorDiv(bounds.Max().x - 1 + _overflow, ChunkCells);
    int cy0 = FloorDiv(bounds.position.y, ChunkCells), cy1 = FloorDiv(bounds.Max().y - 1 + _overflow, ChunkCells);
    const float size = static_cast<float>(ChunkCells);
    // View edges are measured from the map's origin and floored: a view from -3 to 17 spans chunks
    // -1 to 1 before the map's bounds cut it down. If the two do not meet, the range is empty and
    // the loops do not run.
    cx0 = std::max(cx0, static_cast<int>(std::floor((view.x - origin.x) / size)));
    cx1 = std::min(cx1, static_cast<int>(std::floor((view.x + view.width - origin.x) / size)));
    cy0 = std::max(cy0, static_cast<int>(std::floor((view.y - origin.y) / size)));
    cy1 = std::min(cy1, static_cast<int>(std::floor((view.y + view.height - origin.y) / size)));

    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            // The lookup creates a dirty chunk on first sight. A chunk found empty keeps its
            // entry, so it is not built again each frame.
            Chunk& chunk = _chunks[Key(cx, cy)];
            if (chunk.dirty) Build(cx, cy, chunk);
            if (chunk.empty) continue;
            // Appends without clearing `out`. The texture pointer is borrowed and holds only as
            // long as the chunk keeps its texture.
            out.push_back({chunk.texture.get(), {origin.x + static_cast<float>(cx) * size, origin.y + static_cast<float>(cy) * size, size, size}, {cx, cy}});
        }
}

void TilemapRenderer::Build(int cx, int cy, Chunk& chunk) {
    chunk.dirty = false;
    ++_chunksBuilt;
    const Tilemap& map = *_tilemap.Get();
    const int ppc = _pixelsPerCell;
    const int side = ChunkCells * ppc;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side, 0);
    bool any = false;

    const BoundsInt bounds = map.CellBounds();
    const int firstX = cx * ChunkCells, firstY = cy * ChunkCells;
    // Starts _overflow cells further left and down to catch sprites rooted in neighbouring chunks.
    // x1 and y1 are exclusive.
    const int x0 = std::max(bounds.position.x, firstX - _overflow), x1 = std::min(bounds.Max().x, firstX + ChunkCells);
    const int y0 = std::max(bounds.position.y, firstY - _overflow), y1 = std::min(bounds.Max().y, firstY + ChunkCells);
    // Later paint lands on top: higher depths cover lower ones, and within a depth the lower rows,
    // painted last, overlap the rows above them.
    for (int z = bounds.position.z; z < bounds.Max().z; ++z)
        // Rows from the top so that a tall sprite below is covered by the row above it.
        for (int y = y1 - 1; y >= y0; --y)
            for (int x = x0; x < x1; ++x) {
                const Tile* tile = map.GetTile({x, y, z});
                if (!tile || !tile->sprite || !tile->sprite->texture) continue;
                const Sprite& sprite = *tile->sprite;
                const Texture& texture = *sprite.texture;
                const Vector2 cells = CellsCovered(sprite);
                // The sprite's rectangle in chunk pixels, with y growing down from the chunk's top.
                const int width = std::max(1, static_cast<int>(std::lround(cells.x * static_cast<float>(ppc))));
                // At least one pixel, because the sampling below divides by width and height.
                const int height = std::max(1, static_cast<int>(std::lround(cells.y * static_cast<float>(ppc))));
                const int left = (x - firstX) * ppc;
                // With 16 pixels per cell (side 256), a two-cell-high sprite in row 15 gets top =
                // 256 - 240 - 32 = -16, so its upper half is clipped here; the chunk above sees it
                // as row -1, top 240, and draws that half.
                const int top = side - (y - firstY) * ppc - height;
                const int px0 = std::max(0, left), px1 = std::min(side, left + width);
                const int py0 = std::max(0, top), py1 = std::min(side, top + height);
                for (int py = py0; py < py1; ++py) {
                    // Nearest-pixel sampling. Multiplying before dividing keeps the fraction, and
                    // as py - top stays below height the result stays inside the sprite's
                    // rectangle.
                    const int sy = sprite.rect.y + (py - top) * sprite.rect.height / height;
                    for (int px = px0; px < px1; ++px) {
                        const int sx = sprite.rect.x + (px - left) * sprite.rect.width / width;
                        // Only the tile's colour is baked in; _color is not read here, so changing
                        // it needs no rebuild.
                        const std::uint32_t src = PixelBlend::Tint(texture.Pixel(sx, sy), tile->color);
                        if ((src >> 24) == 0) continue;
                        std::uint32_t& dst = pixels[static_cast<std::size_t>(py) * side + px];
                        dst = PixelBlend::Over(src, dst);
                        any = true;
                    }
                }
            }

    chunk.empty = !any;
    if (!any) return;
    if (chunk.texture)
        chunk.texture->SetPixels(side, side, std::move(pixels));
    else
        chunk.texture = std::make_shared<Texture>(Name() + " tiles " + std::to_string(cx) + "," + std::to_string(cy), side, side,
                                                  std::move(pixels));
}

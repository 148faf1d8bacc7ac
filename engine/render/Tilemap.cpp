/*
 * Keeps a grid of tiles as one rectangular array for each z, made of 16-bit numbers into a shared
 * palette: 0 is an empty cell and n stands for the palette entry n - 1. SetTile finds the number,
 * enlarges the array, updates the count, bounds and version, and then tells the listeners. Bounds
 * grow as tiles are painted and do not shrink on erasing until CompressBounds or ClearAllTiles is
 * called. Cells are one world unit wide and high, counted from the transform's position.
 */
#include "engine/render/Tilemap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Transform.h"

// The area check has to come before the index is worked out, as rows are stored relative to the
// area's corner: with the corner at (2, 1) and width 4, cell (3, 2) is at 1 * 4 + 1 = 5. The
// pointer returned is owned by the palette, which ClearAllTiles empties.
const Tile* Tilemap::GetTile(Vector3Int cell) const {
    auto it = _layers.find(cell.z);
    if (it == _layers.end()) return nullptr;
    const Layer& layer = it->second;
    if (!layer.area.Contains({cell.x, cell.y})) return nullptr;
    const std::uint16_t index = layer.cells[static_cast<std::size_t>(cell.y - layer.area.y) * layer.area.width + (cell.x - layer.area.x)];
    return index == 0 ? nullptr : _palette[index - 1].get();
}

std::shared_ptr<const Tile> Tilemap::GetTileShared(Vector3Int cell) const {
    const Tile* tile = GetTile(cell);
    if (!tile) return nullptr;
    // Cells hold no shared pointer, so the owner is found by searching the palette for the same
    // address.
    for (const auto& entry : _palette)
        if (entry.get() == tile) return entry;
    return nullptr;
}

// Tiles are matched by address, so two equal tiles at different addresses take two entries.
// Erasing a tile does not free its entry, so the limit counts the kinds painted since the last
// ClearAllTiles.
std::uint16_t Tilemap::PaletteIndex(const std::shared_ptr<const Tile>& tile) {
    for (std::size_t i = 0; i < _palette.size(); ++i)
        if (_palette[i] == tile) return static_cast<std::uint16_t>(i + 1);
    if (_palette.size() >= 0xFFFE) throw std::length_error("a tile map holds at most 65534 kinds of tile");
    _palette.push_back(tile);
    return static_cast<std::uint16_t>(_palette.size());
}

// Grows the allocated area of a layer to take the cell, doubling so that painting row by row
// does not reallocate on every tile.
void Tilemap::Grow(Layer& layer, Vector2Int cell) {
    if (layer.area.Contains(cell)) return;
    RectInt area = layer.area;
    if (area.width == 0) {
        area = {cell.x, cell.y, 1, 1};
    } else {
        int minX = std::min(area.x, cell.x), minY = std::min(area.y, cell.y);
        int maxX = std::max(area.x + area.width, cell.x + 1), maxY = std::max(area.y + area.height, cell.y + 1);
        // The spare room is half the old size and goes to the side where the cell lies: an area of
        // x 0 to 7 that must take x = 8 gets 9 + 4 = 13 columns.
        const int growX = std::max(0, area.width / 2), growY = std::max(0, area.height / 2);
        if (cell.x < area.x) minX -= growX;
        if (cell.x >= area.x + area.width) maxX += growX;
        if (cell.y < area.y) minY -= growY;
        if (cell.y >= area.y + area.height) maxY += growY;
        area = {minX, minY, maxX - minX, maxY - minY};
    }
    // New cells start at 0, which is empty; old ones are moved by the difference between the two
    // corners.
    std::vector<std::uint16_t> cells(static_cast<std::size_t>(area.width) * area.height, 0);
    for (int y = 0; y < layer.area.height; ++y)
        for (int x = 0; x < layer.area.width; ++x)
            cells[static_cast<std::size_t>(y + layer.area.y - area.y) * area.width + (x + layer.area.x - area.x)] =
                layer.cells[static_cast<std::size_t>(y) * layer.area.width + x];
    // Area and cells must change together, since every index into the cells is worked out from the
    // area.
    layer.area = area;
    layer.cells = std::move(cells);
}

void Tilemap::IncludeInBounds(Vector3Int cell) {
    // A size of zero on any axis means there are no bounds yet, so they start at this one cell
    // instead of stretching from the origin.
    if (_bounds.size.x == 0 || _bounds.size.y == 0 || _bounds.size.z == 0) {
        _bounds = {cell, {1, 1, 1}};
        return;
    }
    if (_bounds.Contains(cell)) return;
    const Vector3Int mn{std::min(_bounds.position.x, cell.x), std::min(_bounds.position.y, cell.y), std::min(_bounds.position.z, cell.z)};
    const Vector3Int old = _bounds.Max();
    const Vector3Int mx{std::max(old.x, cell.x + 1), std::max(old.y, cell.y + 1), std::max(old.z, cell.z + 1)};
    _bounds = {mn, {mx.x - mn.x, mx.y - mn.y, mx.z - mn.z}};
}

// A null tile erases the cell. A call that changes nothing returns early, with no new version and
// no event.
void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<const Tile> tile) {
    const Tile* before = GetTile(cell);
    if (!tile) {
        if (!before) return;
        // A tile was found here, so the layer exists and its area contains the cell; the index
        // needs no further check.
        Layer& layer = _layers[cell.z];
        layer.cells[static_cast<std::size_t>(cell.y - layer.area.y) * layer.area.width + (cell.x - layer.area.x)] = 0;
        --_tileCount;
    } else {
        if (before == tile.get()) return;
        // Taken before the layer is created or grown, so a full palette throws while the cells,
        // count and bounds are still unchanged.
        const std::uint16_t index = PaletteIndex(tile);
        Layer& layer = _layers[cell.z];
        Grow(layer, {cell.x, cell.y});
        layer.cells[static_cast<std::size_t>(cell.y - layer.area.y) * layer.area.width + (cell.x - layer.area.x)] = index;
        if (!before) ++_tileCount;
        IncludeInBounds(cell);
    }
    // The event comes last, so listeners that read the map see the new tile, count and version.
    ++_version;
    onTileChanged.Invoke(cell);
}

void Tilemap::ClearAllTiles() {
    // The filled cells are noted down first, because the events are sent after the layers are gone
    // and listeners then find the map empty.
    std::vector<Vector3Int> cleared;
    for (const auto& [z, layer] : _layers)
        for (int y = 0; y < layer.area.height; ++y)
            for (int x = 0; x < layer.area.width; ++x)
                if (layer.cells[static_cast<std::size_t>(y) * layer.area.width + x] != 0)
                    cleared.push_back({layer.area.x + x, layer.area.y + y, z});
    _layers.clear();
    _palette.clear();
    _tileCount = 0;
    _bounds = {};
    ++_version;
    for (const Vector3Int& cell : cleared) onTileChanged.Invoke(cell);
}

void Tilemap::CompressBounds() {
    bool any = false;
    Vector3Int mn{}, mx{};
    for (const auto& [z, layer] : _layers)
        for (int y = 0; y < layer.area.height; ++y)
            for (int x = 0; x < layer.area.width; ++x) {
                if (layer.cells[static_cast<std::size_t>(y) * layer.area.width + x] == 0) continue;
                const Vector3Int c{layer.area.x + x, layer.area.y + y, z};
                if (!any) {
                    mn = c;
                    mx = c;
                    any = true;
                }
                mn = {std::min(mn.x, c.x), std::min(mn.y, c.y), std::min(mn.z, c.z)};
                mx = {std::max(mx.x, c.x), std::max(mx.y, c.y), std::max(mx.z, c.z)};
            }
    // `mn` and `mx` are both filled cells, hence the + 1: tiles at x = 2 and x = 5 give a width of
    // 4. A map without tiles gets empty bounds.
    _bounds = any ? BoundsInt{mn, {mx.x - mn.x + 1, mx.y - mn.y + 1, mx.z - mn.z + 1}} : BoundsInt{};
}

// Gives the cell's lower corner. The cell's z picks a layer and does not move the point, and of
// the transform just the position is used.
Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    const Vector3 origin = transform().Position();
    return {origin.x + static_cast<float>(cell.x), origin.y + static_cast<float>(cell.y), origin.z};
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    const Vector3 corner = CellToWorld(cell);
    return {corner.x + 0.5f, corner.y + 0.5f, corner.z};
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    const Vector3 origin = transform().Position();
    // floor is needed for cells left of or below the origin: -0.5 belongs to cell -1, while a
    // plain cast would give 0. The z is set to 0, so callers working on another layer must put in
    // their own.
    return {static_cast<int>(std::floor(world.x - origin.x)), static_cast<int>(std::floor(world.y - origin.y)), 0};
}

#pragma once
// A grid of tiles with cells of one world unit, on the object's position. Cells are (x, y, z):
// z is the layer depth, so several tiles may stack on one (x, y). The cell bounds grow when a
// tile is set outside them and shrink only through CompressBounds, so a cleared edge keeps its
// place until the map is compressed.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

// One kind of tile. Tiles are shared: a map holds many cells of the same tile.
struct Tile {
    std::string name;
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
};

class Tilemap : public Component {
public:
    BoundsInt CellBounds() const { return _bounds; }
    // nullptr where there is no tile.
    const Tile* GetTile(Vector3Int cell) const;
    std::shared_ptr<const Tile> GetTileShared(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }
    // A null tile clears the cell.
    void SetTile(Vector3Int cell, std::shared_ptr<const Tile> tile);
    void ClearTile(Vector3Int cell) { SetTile(cell, nullptr); }
    void ClearAllTiles();
    // Shrinks the bounds to the smallest box around the tiles present (empty when none).
    void CompressBounds();
    std::size_t TileCount() const { return _tileCount; }

    // World position of a cell's lower-left corner and of its centre; the cell of a world point.
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 world) const;

    // Raised with the cell after every change (renderers and colliders rebuild what it touches).
    CallbackList<Vector3Int> onTileChanged;
    // Counts every change; a renderer compares it to what it last drew.
    std::uint64_t Version() const { return _version; }

private:
    struct Layer {
        RectInt area;                       // cells allocated for this depth
        std::vector<std::uint16_t> cells;   // palette index + 1, 0 = empty
    };
    std::uint16_t PaletteIndex(const std::shared_ptr<const Tile>& tile);
    void Grow(Layer& layer, Vector2Int cell);
    void IncludeInBounds(Vector3Int cell);

    std::unordered_map<int, Layer> _layers;
    std::vector<std::shared_ptr<const Tile>> _palette;
    BoundsInt _bounds{};
    std::size_t _tileCount = 0;
    std::uint64_t _version = 0;
};

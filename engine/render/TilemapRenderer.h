#pragma once
// Draws the Tilemap on its object. The map is cut into chunks of 16x16 cells, each composited on
// the CPU into one Texture (every layer depth, z ascending) so that a screen of tiles costs a few
// draws and every back end can show it. A chunk is composited again only after one of the cells
// it shows changed, and only when it is next seen; only chunks inside the camera's view are drawn.
//
// A tile's sprite fills its cell. A sprite larger than one cell keeps its own size in world units,
// with its bottom-left corner on the cell's bottom-left corner, and may reach into the next
// chunks. The grid sits at the object's position; the object's scale and rotation are not applied.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

class Graphics;
class Tilemap;

class TilemapRenderer : public Component {
public:
    static constexpr int ChunkCells = 16;

    TilemapRenderer();
    ~TilemapRenderer() override;

    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string layer) { _sortingLayer = std::move(layer); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Resolution of the composited chunks: pixels per cell (16 unless authored).
    int PixelsPerCell() const { return _pixelsPerCell; }
    void SetPixelsPerCell(int pixels);

    // A chunk ready to draw: its picture, the world rectangle it covers and its place in the
    // grid of chunks (chunk units from the map's origin).
    struct ChunkView {
        const Texture* texture;
        Rect world;
        Vector2Int cell;
    };
    // Brings the chunks that meet `view` up to date and lists those that show anything.
    void CollectVisible(const Rect& view, std::vector<ChunkView>& out);
    // Chunks composited since the renderer was made (rebuilds show here).
    std::uint64_t ChunksBuilt() const { return _chunksBuilt; }

    // Template fields: "sortingLayer", "sortingOrder", "color", "pixelsPerCell".
    const FieldTable& Fields() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;
    struct Chunk {
        std::shared_ptr<Texture> texture;
        bool dirty = true;
        bool empty = true;
    };
    static std::int64_t Key(int cx, int cy) {
        return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
    }
    void Attach();
    void OnTileChanged(Vector3Int cell);
    void MarkAllDirty();
    void MarkDirty(int cellX, int cellY);
    void Build(int cx, int cy, Chunk& chunk);
    void ForgetTextures();

    Ref<Tilemap> _tilemap;
    Connection _tileConnection;  // to the map's tile changes, while enabled
    std::unordered_map<std::int64_t, Chunk> _chunks;
    // Largest reach of a tile sprite beyond its own cell, in cells: changes to a cell dirty the
    // chunks that far up and right, and composing a chunk looks that far down and left.
    int _overflow = 0;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    Color _color = Color::White();
    int _pixelsPerCell = 16;
    std::uint64_t _chunksBuilt = 0;

    Graphics* _graphics = nullptr;
    std::size_t _graphicsIndex = 0;
    std::uint64_t _sequence = 0;
};

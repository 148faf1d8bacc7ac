/*
 * Edits a Tiled map in memory, one named tilemap at a time. The constructor makes a Tile for each
 * tile of the tilesets and indexes it by pointer, name and gid; Read hands these objects out and
 * Write turns them back into gids. MapCells finds a tilemap's layers and converts between the
 * game's cells and the map's columns and rows. Write and Move gather their tiles first and leave
 * replacing the layer data to SetTiles.
 */
#include "game/levels/authoring/LevelDocument.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "game/world/MapCells.h"

namespace {

constexpr int ChunkSize = 16;  // the editor's own size for chunks of infinite layers

// Rounds down for negative values too, where plain division rounds toward zero: by 16, -1 and -16
// give -1 and -17 gives -2. Without this, columns -1 and 1 would land in the same chunk.
int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

// The layer list that holds `target`, and its place in it.
std::pair<std::vector<TiledLayer>*, std::size_t> Locate(std::vector<TiledLayer>& layers, const TiledLayer* target) {
    // Compares addresses, so `target` must be a layer of this very tree and not a copy. A null
    // list in the result means it was not found.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (&layers[i] == target) return {&layers, i};
        if (auto found = Locate(layers[i].layers, target); found.first) return found;
    }
    return {nullptr, 0};
}

TiledLayer* FindNamed(std::vector<TiledLayer>& layers, const std::string& name) {
    for (TiledLayer& layer : layers) {
        if (layer.name == name) return &layer;
        if (TiledLayer* inner = FindNamed(layer.layers, name)) return inner;
    }
    return nullptr;
}

// Visits a group before the layers inside it. The visitor must not add or remove layers, since the
// loops hold references into the lists.
template <class Layers, class Visit>
void ForEachLayer(Layers& layers, Visit&& visit) {
    for (auto& layer : layers) {
        visit(layer);
        ForEachLayer(layer.layers, visit);
    }
}

}  // namespace

LevelDocument::LevelDocument(TiledMap map) : _map(std::move(map)) {
    for (const TiledTileset& tileset : _map.tilesets) {
        std::vector<int> ids;
        // The ids of an image collection may have gaps, so they are taken from its tiles; the
        // other tilesets count from 0 without gaps.
        if (tileset.IsImageCollection()) {
            for (const TiledTile& tile : tileset.tiles) ids.push_back(tile.id);
        } else {
            for (int id = 0; id < tileset.tileCount; ++id) ids.push_back(id);
        }
        for (const int id : ids) {
            const TiledTile* own = tileset.FindTile(id);
            std::string name = own ? own->properties.GetString("name") : "";
            if (name.empty()) name = tileset.name + "/" + std::to_string(id);
            const std::uint32_t gid = static_cast<std::uint32_t>(tileset.firstGid + id);
            auto tile = std::make_shared<Tile>();
            tile->name = name;
            // Keyed by address, which stays valid because _tiles keeps the object alive.
            _gids[tile.get()] = gid;
            // emplace keeps the first tile of a repeated name; the later ones can still be told
            // apart by pointer.
            _byName.emplace(name, gid);
            _tiles[gid] = std::move(tile);
        }
    }
}

TilePtr LevelDocument::TileNamed(std::string_view name) const {
    const auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : _tiles.at(it->second);
}

bool LevelDocument::Has(std::string_view tilemap) const { return !MapCells::LayersOf(_map, tilemap).empty(); }

// Goes by the map's layer order, not the order of `tilemaps`. The walk cannot be stopped early, so
// once a name is found the remaining visits return at once. Empty when nothing matches.
std::string LevelDocument::FirstLayerOf(const std::vector<std::string>& tilemaps) const {
    std::string first;
    ForEachLayer(_map.layers, [&](const TiledLayer& layer) {
        if (!first.empty()) return;
        for (const std::string& name : tilemaps)
            for (const TiledLayer* of : MapCells::LayersOf(_map, name))
                if (of == &layer) first = layer.name;
    });
    return first;
}

std::string LevelDocument::LastLayerOf(const std::vector<std::string>& tilemaps) const {
    std::string last;
    ForEachLayer(_map.layers, [&](const TiledLayer& layer) {
        // Each match overwrites the one before, so the match latest in the map's order remains.
        for (const std::string& name : tilemaps)
            for (const TiledLayer* of : MapCells::LayersOf(_map, name))
                if (of == &layer) last = layer.name;
    });
    return last;
}

void LevelDocument::Read(std::string_view tilemap, Tilemap& into) const {
    for (const TiledLayer* layer : MapCells::LayersOf(_map, tilemap)) {
        const int z = MapCells::DepthOf(*layer);
        MapCells::ForEachTile(_map, *layer, [&](Vector2Int cell, std::uint32_t gid) {
            const auto it = _tiles.find(TiledGid::Id(gid));
            // A gid that belongs to no tileset is passed over. Where two layers share a depth, the
            // one read later wins in cells that both fill.
            if (it != _tiles.end()) into.SetTile({cell.x, cell.y, z}, it->second);
        });
    }
}

// The pointer settles it for tiles this document made; a tile made elsewhere is matched by its
// name.
std::uint32_t LevelDocument::GidOf(const Tile& tile) const {
    if (const auto it = _gids.find(&tile); it != _gids.end()) return it->second;
    const auto named = _byName.find(tile.name);
    if (named == _byName.end()) throw std::invalid_argument("the tile \"" + tile.name + "\" is no tile of the map's tilesets");
    return named->second;
}

// Replaces all tiles of `tilemap` and returns how many fell outside a finite map. Everything is
// gathered by depth first, so a tile unknown to GidOf throws before any layer has been touched.
int LevelDocument::Write(const std::string& tilemap, const Tilemap& from, const NewLayer& placement) {
    std::map<int, std::vector<Painted>> byDepth;
    const BoundsInt bounds = from.CellBounds();
    for (int z = bounds.position.z; z < bounds.Max().z; ++z)
        for (int y = bounds.position.y; y < bounds.Max().y; ++y)
            for (int x = bounds.position.x; x < bounds.Max().x; ++x)
                if (const Tile* tile = from.GetTile({x, y, z})) {
                    const Vector2Int at = MapCells::TileOf(_map, {x, y});
                    byDepth[z].push_back({at.x, at.y, GidOf(*tile)});
                }
    int clipped = 0;
    std::set<int> written;
    for (TiledLayer* layer : MapCells::LayersOf(_map, tilemap)) {
        const int z = MapCells::DepthOf(*layer);
        // A second layer of a depth already written is emptied, so no stale tile stays under it.
        clipped += SetTiles(*layer, written.insert(z).second ? byDepth[z] : std::vector<Painted>{});
    }
    // Depths without a layer get a new one. This waits until the loop above is done, because
    // inserting a layer can invalidate the pointers it walks.
    for (const auto& [z, painted] : byDepth)
        if (!written.count(z) && !painted.empty()) clipped += SetTiles(AddLayer(tilemap, z, placement), painted);
    return clipped;
}

int LevelDocument::SetTiles(TiledLayer& layer, const std::vector<Painted>& painted) const {
    int clipped = 0;
    if (!_map.infinite) {
        // Gid 0 is an empty cell, so whatever is not painted below is erased.
        layer.data.assign(static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height), 0);
        for (const Painted& p : painted) {
            if (p.column < 0 || p.row < 0 || p.column >= layer.width || p.row >= layer.height) {
                ++clipped;
                continue;
            }
            // Stored row by row: in a layer 10 wide, column 3 of row 2 is index 23.
            layer.data[static_cast<std::size_t>(p.row) * static_cast<std::size_t>(layer.width) + static_cast<std::size_t>(p.column)] = p.gid;
        }
        return clipped;
    }
    // Chunks in rows, as the editor writes them.
    std::map<std::pair<int, int>, TiledChunk> chunks;  // by (y, x)
    for (const Painted& p : painted) {
        // The chunk's corner tile: column -3 and row 20 fall into the chunk at (-16, 16), at index
        // 4 * 16 + 13 = 77.
        const int cx = FloorDiv(p.column, ChunkSize) * ChunkSize, cy = FloorDiv(p.row, ChunkSize) * ChunkSize;
        TiledChunk& chunk = chunks[{cy, cx}];
        if (chunk.data.empty()) chunk = {cx, cy, ChunkSize, ChunkSize, std::vector<std::uint32_t>(ChunkSize * ChunkSize, 0)};
        chunk.data[static_cast<std::size_t>((p.row - cy) * ChunkSize + (p.column - cx))] = p.gid;
    }
    layer.chunks.clear();
    layer.startX = layer.startY = layer.width = layer.height = 0;
    if (chunks.empty()) return 0;
    // The layer's extent is the box around its chunks: with chunks at x -16 and 16 it starts at
    // -16 and is 48 wide.
    int minX = chunks.begin()->second.x, maxX = minX, minY = chunks.begin()->second.y, maxY = minY;
    for (auto& [at, chunk] : chunks) {
        minX = std::min(minX, chunk.x);
        maxX = std::max(maxX, chunk.x + ChunkSize);
        minY = std::min(minY, chunk.y);
        maxY = std::max(maxY, chunk.y + ChunkSize);
        layer.chunks.push_back(std::move(chunk));
    }
    layer.startX = minX;
    layer.startY = minY;
    layer.width = maxX - minX;
    layer.height = maxY - minY;
    return 0;
}

TiledLayer& LevelDocument::AddLayer(const std::string& tilemap, int z, const NewLayer& placement) {
    TiledLayer layer;
    layer.type = TiledLayerType::Tile;
    layer.id = _map.nextLayerId++;
    layer.name = z == 0 ? tilemap : tilemap + " " + std::to_string(z);
    if (!_map.infinite) {
        layer.width = _map.width;
        layer.height = _map.height;
    }
    layer.properties = placement.properties;
    // Set after the placement's properties are copied, so this value replaces a "tilemap" among
    // them. It holds the plain name, while the layer's own name carries the depth when that is not
    // 0.
    layer.properties.Set({"tilemap", TiledPropertyType::String, "", tilemap});
    if (z != 0) layer.properties.Set({"z", TiledPropertyType::Int, "", z});

    // The default place is the end of the top list. Another layer of the same tilemap comes first
    // in choosing: the new one goes right after the last of them, inside its group if it has one.
    // Otherwise the anchor decides, and an anchor that is not found leaves the default.
    std::pair<std::vector<TiledLayer>*, std::size_t> at{&_map.layers, _map.layers.size()};
    const std::vector<TiledLayer*> same = MapCells::LayersOf(_map, tilemap);
    if (!same.empty()) {
        at = Locate(_map.layers, same.back());
        ++at.second;
    } else if (const TiledLayer* anchor = placement.anchor.empty() ? nullptr : FindNamed(_map.layers, placement.anchor)) {
        at = Locate(_map.layers, anchor);
        if (placement.above) ++at.second;
    }
    auto& [list, index] = at;
    // The reference holds only until the next insertion into the same list.
    return *list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(layer));
}

// Shifts the level's contents by whole cells. Tile layers of the `rewritten` tilemaps keep their
// tiles, but objects move in every layer.
void LevelDocument::Move(Vector2Int cells, const std::vector<std::string>& rewritten) {
    std::set<const TiledLayer*> skipped;
    for (const std::string& name : rewritten)
        for (const TiledLayer* layer : MapCells::LayersOf(_map, name)) skipped.insert(layer);
    std::vector<std::pair<TiledLayer*, std::vector<Painted>>> moved;
    ForEachLayer(_map.layers, [&](TiledLayer& layer) {
        if (layer.type != TiledLayerType::Tile || skipped.count(&layer)) return;
        std::vector<Painted> painted;
        MapCells::ForEachTile(_map, layer, [&](Vector2Int cell, std::uint32_t gid) {
            const Vector2Int at = MapCells::TileOf(_map, {cell.x + cells.x, cell.y + cells.y});
            // Throws while tiles are still being gathered, so a refused move leaves the map
            // unchanged, and SetTiles later has nothing to clip.
            if (!_map.infinite && (at.x < 0 || at.y < 0 || at.x >= layer.width || at.y >= layer.height))
                throw std::invalid_argument("moving the level by (" + std::to_string(cells.x) + ", " + std::to_string(cells.y) + ") takes the tile at cell (" +
                                            std::to_string(cell.x) + ", " + std::to_string(cell.y) + ") of layer \"" + layer.name +
                                            "\" off the map; a finite map has no cells left of or below its corner tile, an infinite one does");
            painted.push_back({at.x, at.y, gid});
        });
        moved.emplace_back(&layer, std::move(painted));
    });
    for (auto& [layer, painted] : moved) SetTiles(*layer, painted);
    ForEachLayer(_map.layers, [&](TiledLayer& layer) {
        for (TiledMapObject& object : layer.objects) {
            // Objects are placed in pixels with y pointing down, while cells count upward: with
            // tiles of 16 by 16, a move by (2, 3) adds 32 to x and takes 48 from y.
            object.x += cells.x * _map.tileWidth;
            object.y -= cells.y * _map.tileHeight;
        }
    });
}

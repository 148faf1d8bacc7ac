#pragma once
// A map file as the level editor edits it: its tile layers read into tile maps and written back,
// in the world's cells (MapCells), with one tile for every tile of its tilesets, named as the
// level builder names them (the tile's "name" property, else "<tileset name>/<local id>"). Flip
// bits are dropped on reading: the editor cares for which tile a cell holds, not how it is turned.
//
// Several layers may make one tile map, each at its depth (the level builder's properties
// "tilemap" and "z"), so the eight stacked border pieces are eight layers of the map.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TiledMap.h"
#include "engine/render/Tilemap.h"
#include "game/levels/authoring/ZoneTileSet.h"

class LevelDocument {
public:
    explicit LevelDocument(TiledMap map);

    const TiledMap& Map() const { return _map; }
    // nullptr when no tile of the map's tilesets has the name.
    TilePtr TileNamed(std::string_view name) const;
    // Whether some tile layer makes the tile map.
    bool Has(std::string_view tilemap) const;
    // The name of the first (or last) layer, in file order, that makes one of the tile maps; ""
    // when none does.
    std::string FirstLayerOf(const std::vector<std::string>& tilemaps) const;
    std::string LastLayerOf(const std::vector<std::string>& tilemaps) const;

    // Puts the tiles of the tile map into `into`, over what it holds.
    void Read(std::string_view tilemap, Tilemap& into) const;

    // Where a layer made for a depth that no layer holds goes: right after the last layer of the
    // same tile map, else below or above the layer named `anchor`, else on top of the map.
    struct NewLayer {
        std::string anchor;
        bool above = false;
        TiledProperties properties;  // besides "tilemap" and "z"
    };
    // Replaces the tiles of the tile map with what `from` holds. A depth that no layer holds gets a
    // layer named "<tilemap>" (depth 0) or "<tilemap> <z>". Returns how many cells fell outside a
    // finite map and were left out.
    int Write(const std::string& tilemap, const Tilemap& from, const NewLayer& placement);

    // Moves every tile and object of the map by `cells` (x right, y up), but for the layers of the
    // tile maps in `rewritten` (which their writer replaces anyway). Throws std::invalid_argument,
    // changing nothing, when a tile would leave a finite map.
    void Move(Vector2Int cells, const std::vector<std::string>& rewritten = {});

private:
    struct Painted {
        int column, row;
        std::uint32_t gid;
    };
    // Sets a tile layer's tiles to `painted` (map tile coordinates); returns those outside a finite map.
    int SetTiles(TiledLayer& layer, const std::vector<Painted>& painted) const;
    TiledLayer& AddLayer(const std::string& tilemap, int z, const NewLayer& placement);
    std::uint32_t GidOf(const Tile& tile) const;

    TiledMap _map;
    std::unordered_map<std::uint32_t, TilePtr> _tiles;  // by gid without flags
    std::unordered_map<const Tile*, std::uint32_t> _gids;
    std::unordered_map<std::string, std::uint32_t> _byName;  // the first gid of each name
};

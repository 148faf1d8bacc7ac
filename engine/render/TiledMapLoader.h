#pragma once
// Builds scene objects from a loaded map, and writes painted tile maps back into one.
//
// Cells: the map's tiles run in rows downward from its top edge, the world's cells run upward.
// The tile at column c, row r of the map is the cell (c, height - 1 - r), so the map's
// bottom-left tile is cell (0, 0) and the map lies in the quarter above and right of the root's
// position. Infinite maps use the same rule with the map's `height`: chunk tiles above the map's
// top edge (negative rows) get cells above height - 1, and so on. One tile is one world unit.
//
// What is built under the root (named as asked):
// - each tile layer: a child named after the layer with a Tilemap (its tiles at depth 0) and a
//   TilemapRenderer (sorting order = the layer's place among the tile layers, colour alpha = the
//   layer's opacity). A layer property "tilemap" (text) sends the layer's tiles to a Tilemap of
//   that name, made directly under the root by its first layer (whose offset, visibility, opacity
//   and order it takes); a layer property "z" (int) puts them at that depth. So several layers
//   of the map can be the depths of one Tilemap.
// - each object layer: a child named after the layer, with one child per object at the object's
//   (x, y) in world units (y flipped), turned by its rotation, inactive when hidden, carrying a
//   TiledObject with the object's record. Objects are named by their name, else "object <id>".
// - each group layer: a child named after the group holding its layers' objects, so that
//   `root.Find("group/layer")` finds a layer in a group.
//   A tile object (one with a gid) also draws its tile with a SpriteRenderer, standing on the
//   object's bottom-left corner at the object's size, above the tile layers below its layer.
// - image layers are kept in the model but build nothing.
// Layer offsets move the layer's object; hidden layers are inactive.
//
// Tiles: one shared Tile per tileset tile, named by the tile's "name" property, else
// "<tileset name>/<local id>"; its sprite is the tile's region of the tileset image with the
// map's tile width as pixels per unit. A tile placed flipped (the flag bits of its gid) gets its
// own Tile, of the same name, whose sprite is the flipped picture. Tileset images are found
// relative to the file that holds the tileset, else by file name in the generated art folder.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TiledMap.h"
#include "engine/render/Tilemap.h"

class GameObject;
class Transform;

// One tile layer to write back: the tiles at depth `z` of `tilemap` fill the layer `layerPath`
// (a name, or "group/layer").
struct TiledLayerSource {
    std::string layerPath;
    const Tilemap* tilemap = nullptr;
    int z = 0;
};

class TiledMapLoader {
public:
    // Loads the tileset images and makes the tiles. Throws TiledMapError naming the tileset's
    // file and field when an image is missing or too small for its tiles.
    explicit TiledMapLoader(TiledMap map);

    const TiledMap& Map() const { return _map; }

    // Builds the map's objects under `parent` (the scene root when null) and returns the root.
    // Throws TiledMapError when a layer's "z" or "tilemap" property has the wrong type.
    GameObject* Instantiate(Transform* parent, const std::string& rootName = "Map");

    // The tile for a gid (with its flags); nullptr for 0 or a gid of no tileset.
    std::shared_ptr<const Tile> TileForGid(std::uint32_t gid);
    // An unflipped tile by its name; nullptr when no tile has it.
    std::shared_ptr<const Tile> TileByName(std::string_view name) const;
    // The gid (with flags) of a tile this loader made; 0 for any other tile.
    std::uint32_t GidForTile(const Tile* tile) const;

    // The cell of the map's tile at (tileX, tileY) and back (see the rule above).
    Vector3Int CellOf(int tileX, int tileY, int z = 0) const { return {tileX, _map.height - 1 - tileY, z}; }
    Vector2Int TileOf(Vector3Int cell) const { return {cell.x, _map.height - 1 - cell.y}; }

    // The tile layers of the map with the Tilemaps that Instantiate built for them under `root`
    // (layers whose Tilemap is not found are left out).
    std::vector<TiledLayerSource> LayerSources(Transform& root) const;
    // A copy of the map whose tile layers hold what the sources hold now; a source naming no
    // layer of the map adds a tile layer at the top. Tiles are matched by identity, else by name
    // among the map's tiles. Throws TiledMapError for a tile that is no tile of the map's tilesets
    // and, on a finite map, for a tile outside its width and height.
    TiledMap FromTilemaps(const std::vector<TiledLayerSource>& sources) const;

    // A painted cell of a source, as (map column, map row, gid).
    struct PaintedTile {
        int x, y;
        std::uint32_t gid;
    };

private:
    // Every painted cell of the source's depth; throws as FromTilemaps says.
    std::vector<PaintedTile> PaintedTiles(const TiledMap& map, const TiledLayerSource& source) const;
    void MakeTiles();
    std::shared_ptr<Texture> LoadImage(const TiledTileset& tileset, const std::string& image, const std::string& field) const;
    void BuildLayer(const TiledLayer& layer, Transform& parent, Transform& root, const std::string& field);
    void FillTilemap(const TiledLayer& layer, Tilemap& tilemap, int z);
    void AddTilePicture(GameObject& object, const TiledMapObject& record, Vector2 size);
    int LayerZ(const TiledLayer& layer, const std::string& field) const;
    std::string LayerTilemap(const TiledLayer& layer, const std::string& field) const;
    Vector3 OffsetOf(const TiledLayer& layer) const;

    TiledMap _map;
    std::unordered_map<std::uint32_t, std::shared_ptr<const Tile>> _tiles;  // by gid with flags
    std::unordered_map<const Tile*, std::uint32_t> _gids;
    std::unordered_map<std::string, std::uint32_t> _byName;  // first tile of each name
    std::unordered_map<std::string, Tilemap*> _shared;        // during Instantiate
    int _sortingOrder = 0;                                     // during Instantiate
};

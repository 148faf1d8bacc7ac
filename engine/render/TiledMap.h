#pragma once
// A level as the map editor saves it: the model of the file, read and written field for field so
// that a map we save opens in the editor and a map the editor saves loads here. Maps are `.tmx`
// (XML) or `.tmj` (JSON), tilesets `.tsx` or `.tsj`, object templates `.tx` or `.tj`; the file's
// name decides the format it is written in. Only orthogonal maps are read.
//
// Units are the file's: pixels, with y running down from the map's top edge; tile rows run
// downward. Building scene objects from a map (and the world's upward cells) is TiledMapLoader's
// work. Fields the model does not name are kept in `extra` as read and written back unchanged.
//
// Group layers stay nested (`TiledLayer::layers`); `TiledMap::FindLayer` takes a path of layer
// names joined by "/".
//
// File references (external tileset sources, tileset and tile images) are relative to the file
// that holds them, as the editor writes them. Saving a map into another folder rewrites the
// references the map itself holds, so that they still point at the same files.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The flag bits of a tile id ("gid") in layer data and on tile objects; the rest is the id.
namespace TiledGid {
inline constexpr std::uint32_t FlippedHorizontally = 0x80000000u;
inline constexpr std::uint32_t FlippedVertically = 0x40000000u;
inline constexpr std::uint32_t FlippedDiagonally = 0x20000000u;
inline constexpr std::uint32_t RotatedHexagonal120 = 0x10000000u;
inline constexpr std::uint32_t FlagMask = 0xF0000000u;
inline constexpr std::uint32_t Id(std::uint32_t gid) { return gid & ~FlagMask; }
inline constexpr std::uint32_t Flags(std::uint32_t gid) { return gid & FlagMask; }
}  // namespace TiledGid

enum class TiledPropertyType { String = 0, Int = 1, Float = 2, Bool = 3, Color = 4, File = 5, Object = 6, Class = 7 };

// One custom property. `value` holds what the file holds: a string for string, file and colour
// ("#AARRGGBB", "" for no colour), an integer for int and object (an object id, 0 for none), a
// number for float, a boolean for bool, a JSON object of members for class.
struct TiledProperty {
    std::string name;
    TiledPropertyType type = TiledPropertyType::String;
    std::string propertyType;  // the name of a custom enum or class type, "" when none
    nlohmann::json value = "";

    bool operator==(const TiledProperty&) const = default;

    static const char* TypeName(TiledPropertyType type);
    // False for an unknown name.
    static bool ParseType(std::string_view name, TiledPropertyType& type);
    // Reads "#AARRGGBB" or "#RRGGBB"; false when the text is neither.
    static bool ParseColor(std::string_view text, Color& color);
    static std::string FormatColor(Color color);
};

// Properties in file order. Getters return the fallback when the property is missing or of
// another type (an int property reads as a float too).
struct TiledProperties {
    std::vector<TiledProperty> items;

    bool operator==(const TiledProperties&) const = default;
    bool Empty() const { return items.empty(); }
    const TiledProperty* Find(std::string_view name) const;
    std::string GetString(std::string_view name, std::string fallback = "") const;  // string and file
    int GetInt(std::string_view name, int fallback = 0) const;                      // int and object
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    Color GetColor(std::string_view name, Color fallback = Color::Clear()) const;
    // Replaces the property of the same name, or adds it.
    void Set(TiledProperty property);
};

struct TiledPoint {
    double x = 0, y = 0;
    bool operator==(const TiledPoint&) const = default;
};

// A placed object: a rectangle, point, ellipse, polygon, polyline, tile (gid) or text. For tile
// objects (x, y) is the bottom-left corner, for the others the top-left; rotation is clockwise
// in degrees about (x, y).
struct TiledMapObject {
    int id = 0;
    std::string name;
    std::string type;  // the object's class
    double x = 0, y = 0, width = 0, height = 0, rotation = 0;
    bool visible = true;
    bool point = false;
    bool ellipse = false;
    std::vector<TiledPoint> polygon;   // relative to (x, y)
    std::vector<TiledPoint> polyline;  // relative to (x, y)
    std::uint32_t gid = 0;             // with its flag bits; 0 when not a tile object
    TiledProperties properties;
    nlohmann::json extra = nlohmann::json::object();  // text, template, ...
    // An instance of a template (its file is `extra["template"]`) holds what it does not change
    // from the template; the fields above are the result. This is the template's object as
    // read (its gid in the map's numbering), so that saving writes only what the instance changes.
    // Null for an object of its own.
    nlohmann::json templateObject = nullptr;

    bool operator==(const TiledMapObject&) const = default;
};

// One chunk of an infinite tile layer: `width` × `height` gids from its (x, y) tile, rows downward.
struct TiledChunk {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<std::uint32_t> data;

    bool operator==(const TiledChunk&) const = default;
};

enum class TiledLayerType { Tile = 0, Object = 1, Image = 2, Group = 3 };

struct TiledLayer {
    TiledLayerType type = TiledLayerType::Tile;
    int id = 0;
    std::string name;
    bool visible = true;
    double opacity = 1;
    double offsetX = 0, offsetY = 0;  // pixels
    int x = 0, y = 0;                  // always 0 as the editor writes them
    TiledProperties properties;
    nlohmann::json extra = nlohmann::json::object();  // tint, parallax, lock, class, ...

    // Tile layers: size in tiles; gids row by row from the top (finite maps) or chunks (infinite
    // maps, whose tile area starts at (startX, startY)). `encoding` is "base64" or "csv", "xml"
    // for the <tile> elements of old XML files, or "" when a JSON file gave none (an array).
    // `compression` ("", "zlib", "gzip" or "zstd") applies to base64 data and is kept on saving.
    int width = 0, height = 0;
    int startX = 0, startY = 0;
    std::string encoding;
    std::string compression;
    std::vector<std::uint32_t> data;
    std::vector<TiledChunk> chunks;

    // Object layers.
    std::string drawOrder = "topdown";
    std::vector<TiledMapObject> objects;

    // Image layers.
    std::string image;

    // Group layers.
    std::vector<TiledLayer> layers;

    bool operator==(const TiledLayer&) const = default;

    // The gid at a tile of the layer (x right, y down, in the map's tile coordinates); 0 outside
    // the stored tiles.
    std::uint32_t GidAt(int tileX, int tileY) const;

    // Calls visit(tileX, tileY, gid) for every stored tile that is not empty, row by row (the
    // chunks one after the other). A map put together in code may hold less data than its size
    // says; what is missing is empty.
    template <class Visit>
    void ForEachTile(Visit&& visit) const {
        auto walk = [&](int originX, int originY, int w, int h, const std::vector<std::uint32_t>& gids) {
            for (int row = 0; row < h; ++row)
                for (int column = 0; column < w; ++column) {
                    const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(column);
                    if (index < gids.size() && gids[index] != 0) visit(originX + column, originY + row, gids[index]);
                }
        };
        if (chunks.empty()) walk(0, 0, width, height, data);
        for (const TiledChunk& chunk : chunks) walk(chunk.x, chunk.y, chunk.width, chunk.height, chunk.data);
    }
};

// A tile of a tileset that has something of its own: properties, a class, its own image (tilesets
// of single images) or fields kept in `extra` (animation, collision shapes, ...).
struct TiledTile {
    int id = 0;
    std::string type;
    std::string image;
    int imageWidth = 0, imageHeight = 0;
    TiledProperties properties;
    nlohmann::json extra = nlohmann::json::object();

    bool operator==(const TiledTile&) const = default;
};

// A tileset: cut from one image (columns, margin, spacing) or a collection of single images (no
// `image`; each tile names its own). External tilesets keep their `source` and are loaded from it.
struct TiledTileset {
    int firstGid = 1;
    std::string source;  // as written in the map, relative to the map; "" when embedded
    std::string name;
    int tileWidth = 0, tileHeight = 0;
    int tileCount = 0, columns = 0;
    int margin = 0, spacing = 0;
    std::string image;  // relative to the file that holds the tileset
    int imageWidth = 0, imageHeight = 0;
    std::string transparentColor;  // "#rrggbb": pixels of this colour in the image are see-through; "" for none
    std::vector<TiledTile> tiles;
    TiledProperties properties;
    nlohmann::json extra = nlohmann::json::object();  // tile offset, grid, wang sets, ...

    bool operator==(const TiledTileset&) const = default;

    bool IsImageCollection() const { return image.empty(); }
    // nullptr when the tile has nothing of its own.
    const TiledTile* FindTile(int localId) const;
    // Whether a local id names a tile of this set.
    bool HasTile(int localId) const;
    // The tile's pixel rectangle in the tileset image, from the image's top-left; for a collection,
    // the whole of the tile's own image.
    RectInt TileRect(int localId) const;
};

struct TiledMap {
    std::string version = "1.8";
    std::string tiledVersion = "1.8.2";
    std::string orientation = "orthogonal";
    std::string renderOrder = "right-down";
    int width = 0, height = 0;          // tiles
    int tileWidth = 16, tileHeight = 16;  // pixels
    bool infinite = false;
    int nextLayerId = 1;
    int nextObjectId = 1;
    int compressionLevel = -1;
    TiledProperties properties;
    std::vector<TiledLayer> layers;
    std::vector<TiledTileset> tilesets;
    nlohmann::json extra = nlohmann::json::object();  // background colour, class, editor settings, ...

    // The file the map was read from (or will be saved as); file references are relative to its
    // folder, and errors name it; its name decides the format Serialize writes. Not part of equality.
    std::filesystem::path path;

    // Read a map and its external tilesets. Throw TiledMapError naming the file and the field.
    static TiledMap Load(const std::filesystem::path& path);
    // `path` names the file in errors and gives the folder external tilesets are read from.
    static TiledMap Parse(std::string_view text, const std::filesystem::path& path);
    // Writes the map (atomically); external tilesets stay references and their files are not
    // written. Throws TiledMapError when the file cannot be written.
    void Save(const std::filesystem::path& file) const;
    // The file text as Save writes it to `path`.
    std::string Serialize() const;

    // Whether a file of this name is written as XML (`.tmx`, `.tsx`, `.tx`) rather than JSON.
    static bool IsXmlFile(const std::filesystem::path& path);

    // A tileset as its own file (`.tsx` or `.tsj`), with the file fields the editor writes.
    static TiledTileset LoadTileset(const std::filesystem::path& path);
    static void SaveTileset(const TiledTileset& tileset, const std::filesystem::path& path);

    bool operator==(const TiledMap& other) const;

    // The tileset a gid belongs to (flags ignored): the one with the largest first gid not above
    // it. nullptr for gid 0 or a gid below every tileset.
    const TiledTileset* TilesetFor(std::uint32_t gid) const;
    // A layer by its name, or by a path "group/sub/layer"; nullptr when there is none.
    const TiledLayer* FindLayer(std::string_view layerPath) const;
    TiledLayer* FindLayer(std::string_view layerPath);
    std::filesystem::path Folder() const { return path.parent_path(); }
    // The folder a tileset's images are relative to: the map's for embedded ones, the tileset
    // file's for external ones.
    std::filesystem::path TilesetFolder(const TiledTileset& tileset) const;
    // The file a tileset is written in (the map's for embedded ones), for errors.
    std::filesystem::path TilesetFile(const TiledTileset& tileset) const;
};

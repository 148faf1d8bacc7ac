/*
 * Builds scene objects from a map and turns painted tile maps back into map layers. The
 * constructor makes the tiles and fills tables from gid to tile, from tile address to gid and from
 * name to gid. Instantiate walks the layers from the bottom up and fetches tiles by gid;
 * FromTilemaps goes the other way, by address and then by name, and writes into a copy of the map.
 * The shared tile maps and the sorting counter belong to one Instantiate run and start afresh with
 * the next.
 */
#include "engine/render/TiledMapLoader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"
#include "engine/render/TiledMapError.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TiledObject.h"
#include "engine/render/TilemapRenderer.h"

namespace {
// The chunk size infinite maps are written in: the map's editor setting, else the editor's default.
Vector2Int ChunkSizeOf(const TiledMap& map) {
    // Stays in force for each side that the settings lack or give badly; width and height are read
    // separately.
    Vector2Int size{16, 16};
    const auto settings = map.extra.find("editorsettings");
    if (settings == map.extra.end() || !settings->is_object()) return size;
    const auto chunk = settings->find("chunksize");
    if (chunk == settings->end() || !chunk->is_object()) return size;
    const auto read = [&](const char* key, int& out) {
        // Zero or a negative size would break the division into chunks, and the upper bound limits
        // what WriteChunks allocates for each one.
        if (auto v = chunk->find(key); v != chunk->end() && v->is_number_integer() && v->get<int>() > 0 && v->get<int>() <= 1024) out = v->get<int>();
    };
    read("width", size.x);
    read("height", size.y);
    return size;
}

// Rounds down also below zero, for a positive b: -1 and -16 by 16 give -1, and -17 gives -2. Plain
// division would give 0 for -1 and so put tiles on both sides of the origin into one chunk.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// An empty start adds no dot. Errors in an embedded tileset thus read "tilesets[0].tiles[3].image"
// and those in an external one "tiles[3].image".
std::string Join(const std::string& at, const std::string& key) { return at.empty() ? key : at + "." + key; }
std::string Index(const std::string& at, std::size_t i) { return at + "[" + std::to_string(i) + "]"; }

// The picture of a tile placed with flip flags: the diagonal flip (a swap of x and y) first,
// then the horizontal and the vertical flip, as the editor applies them.
std::shared_ptr<Texture> FlippedPicture(const Sprite& sprite, std::uint32_t flags) {
    const RectInt r = sprite.rect;
    const bool diagonal = flags & TiledGid::FlippedDiagonally;
    // The diagonal flip swaps the sides, so a tile of 16x8 becomes a picture of 8x16.
    const int w = diagonal ? r.height : r.width, h = diagonal ? r.width : r.height;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h, 0);
    for (int sy = 0; sy < r.height; ++sy)
        for (int sx = 0; sx < r.width; ++sx) {
            // The mirroring below uses the new sides, since it follows the swap. In that 16x8 tile
            // the source pixel (3, 1) moves to (1, 3), and a horizontal flip then takes it to (8 -
            // 1 - 1, 3) = (6, 3).
            int x = diagonal ? sy : sx, y = diagonal ? sx : sy;
            if (flags & TiledGid::FlippedHorizontally) x = w - 1 - x;
            if (flags & TiledGid::FlippedVertically) y = h - 1 - y;
            pixels[static_cast<std::size_t>(y) * w + x] = sprite.texture->Pixel(r.x + sx, r.y + sy);
        }
    return std::make_shared<Texture>(sprite.texture->Name() + "#flipped", w, h, std::move(pixels));
}
// A copy of the picture whose pixels of the key colour ("#rrggbb") are see-through.
std::shared_ptr<Texture> KeyedPicture(const Texture& texture, const std::string& key) {
    Color colour;
    // Null tells MakeTiles that the key is not a colour; it knows the file and field to name in
    // the error.
    if (!TiledProperty::ParseColor(key, colour)) return nullptr;
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    // Packed in the pixels' order, with red in the lowest byte: "#ff8000" becomes 0x0080FF.
    // Rounding brings back the exact bytes that ParseColor divided by 255.
    const std::uint32_t rgb = byte(colour.r) | byte(colour.g) << 8 | byte(colour.b) << 16;
    // Works on a copy, because the texture comes from LoadCached and must keep its own pixels for
    // other users.
    std::vector<std::uint32_t> pixels = texture.Pixels();
    // The comparison leaves alpha out, so a pixel of the key colour is cleared whatever its alpha
    // was.
    for (std::uint32_t& p : pixels)
        if ((p & 0x00FFFFFFu) == rgb) p = 0;
    return std::make_shared<Texture>(texture.Name() + "#keyed", texture.Width(), texture.Height(), std::move(pixels));
}
}  // namespace

// The map is moved in first, as MakeTiles reads it from the member. A missing or unreadable
// tileset image therefore makes the constructor throw.
TiledMapLoader::TiledMapLoader(TiledMap map) : _map(std::move(map)) { MakeTiles(); }

std::shared_ptr<Texture> TiledMapLoader::LoadImage(const TiledTileset& tileset, const std::string& image, const std::string& field) const {
    const std::filesystem::path beside = _map.TilesetFolder(tileset) / image;
    // Only the file name is used here, so "../img/trees.png" is also found as "trees.png" directly
    // in the art folder.
    const std::filesystem::path inArt = Resources::ArtFolder() / std::filesystem::path(image).filename();
    for (const auto& candidate : {beside, inArt}) {
        if (!Files::Exists(candidate)) continue;
        try {
            return Texture::LoadCached(candidate);
        } catch (const std::runtime_error& e) {
            // An image that exists but fails to load is an error at once; the second folder is not
            // tried, so the broken file is the one reported.
            throw TiledMapError(_map.TilesetFile(tileset).string(), field, e.what());
        }
    }
    throw TiledMapError(_map.TilesetFile(tileset).string(), field,
                        "cannot find the image \"" + image + "\" (looked for " + beside.string() + " and " + inArt.string() + ")");
}

void TiledMapLoader::MakeTiles() {
    // One unit is the width of a map cell. On a map with 16-pixel tiles, a tile 32 pixels wide
    // spans two units.
    const float pixelsPerUnit = static_cast<float>(_map.tileWidth);
    for (std::size_t s = 0; s < _map.tilesets.size(); ++s) {
        const TiledTileset& tileset = _map.tilesets[s];
        // Errors name the field within the file that holds the tileset.
        const std::string at = tileset.source.empty() ? Index("tilesets", s) : "";
        // Enters one tile in all three tables. Both kinds of tileset go through here, so names and
        // gids follow the same rules.
        auto add = [&](int localId, std::shared_ptr<Texture> texture, RectInt rect) {
            auto tile = std::make_shared<Tile>();
            const TiledTile* own = tileset.FindTile(localId);
            const std::string named = own ? own->properties.GetString("name") : "";
            // A "name" property on the tile wins; otherwise tile 7 of the set "ground" is called
            // "ground/7".
            tile->name = named.empty() ? tileset.name + "/" + std::to_string(localId) : named;
            auto sprite = std::make_shared<Sprite>();
            sprite->name = tile->name;
            sprite->texture = std::move(texture);
            sprite->rect = rect;
            sprite->pixelsPerUnit = pixelsPerUnit;
            tile->sprite = std::move(sprite);
            const std::uint32_t gid = static_cast<std::uint32_t>(tileset.firstGid + localId);
            // The key is the bare address. It stays valid because _tiles owns the tile, and moving
            // the pointer there does not move the tile itself.
            _gids[tile.get()] = gid;
            // emplace keeps an existing entry, so of several tiles with one name the first is
            // found by name and the others only by gid.
            _byName.emplace(tile->name, gid);
            _tiles[gid] = std::move(tile);
        };
        if (tileset.IsImageCollection()) {
            for (std::size_t i = 0; i < tileset.tiles.size(); ++i) {
                const TiledTile& tile = tileset.tiles[i];
                // A tile without an image gets no entry, and its gid later yields no tile.
                if (tile.image.empty()) continue;
                auto texture = LoadImage(tileset, tile.image, Join(Index(Join(at, "tiles"), i), "image"));
                // The rectangle comes from the loaded picture, not from the size recorded in the
                // tileset.
                add(tile.id, texture, {0, 0, texture->Width(), texture->Height()});
            }
            continue;
        }
        auto texture = LoadImage(tileset, tileset.image, Join(at, "image"));
        // Done before the tiles are made, so that all tiles of the set share the one keyed
        // picture.
        if (!tileset.transparentColor.empty()) {
            auto keyed = KeyedPicture(*texture, tileset.transparentColor);
            if (!keyed)
                throw TiledMapError(_map.TilesetFile(tileset).string(), Join(at, "transparentcolor"),
                                    "\"" + tileset.transparentColor + "\" is not a colour #rrggbb");
            texture = std::move(keyed);
        }
        for (int id = 0; id < tileset.tileCount; ++id) {
            const RectInt rect = tileset.TileRect(id);
            // Tested here, so that a tile count too large for the image is reported with its
            // tileset rather than showing up when a tile's pixels are read.
            if (rect.x + rect.width > texture->Width() || rect.y + rect.height > texture->Height())
                throw TiledMapError(_map.TilesetFile(tileset).string(), Join(at, "tilecount"),
                                    "tile " + std::to_string(id) + " lies outside the image \"" + tileset.image + "\" (" +
                                        std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) + ")");
            add(id, texture, rect);
        }
    }
}

// Flipped tiles are made on first use and stored under the gid with its flags. Later requests get
// the same tile, and GidForTile can give the flags back when the map is saved.
std::shared_ptr<const Tile> TiledMapLoader::TileForGid(std::uint32_t gid) {
    // The hexagonal rotation means nothing on an orthogonal map.
    gid &= ~TiledGid::RotatedHexagonal120;
    if (auto it = _tiles.find(gid); it != _tiles.end()) return it->second;
    const std::uint32_t flags = TiledGid::Flags(gid);
    // Plain tiles were all entered by MakeTiles, so a plain gid not found belongs to no tile. This
    // also ends the recursion below, which asks for the gid without flags.
    if (flags == 0) return nullptr;
    auto base = TileForGid(TiledGid::Id(gid));
    if (!base) return nullptr;
    // The copy keeps the name and the scale; only the picture and its rectangle are replaced.
    auto sprite = std::make_shared<Sprite>(*base->sprite);
    sprite->texture = FlippedPicture(*base->sprite, flags);
    // The flipped picture holds this tile alone, so the rectangle starts at zero, and its sides
    // may be swapped.
    sprite->rect = {0, 0, sprite->texture->Width(), sprite->texture->Height()};
    auto tile = std::make_shared<Tile>(*base);
    tile->sprite = std::move(sprite);
    // The name table is left alone: the flipped copy has the same name, which must go on finding
    // the unflipped tile.
    _gids[tile.get()] = gid;
    _tiles[gid] = tile;
    return tile;
}

std::shared_ptr<const Tile> TiledMapLoader::TileByName(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    if (it == _byName.end()) return nullptr;
    // The lookup cannot miss, as MakeTiles enters a gid in both tables together.
    return _tiles.at(it->second);
}

// 0, the gid of an empty cell, stands for a tile that is not in the table. Flipped tiles give
// their gid with the flags.
std::uint32_t TiledMapLoader::GidForTile(const Tile* tile) const {
    auto it = _gids.find(tile);
    return it == _gids.end() ? 0 : it->second;
}

int TiledMapLoader::LayerZ(const TiledLayer& layer, const std::string& field) const {
    const TiledProperty* z = layer.properties.Find("z");
    if (!z) return 0;
    // A wrong type is an error rather than 0, because the tiles would otherwise land on another
    // level unnoticed.
    if (z->type != TiledPropertyType::Int) throw TiledMapError(_map.path.string(), Join(field, "properties.z"), "must be an int property");
    return z->value.get<int>();
}

std::string TiledMapLoader::LayerTilemap(const TiledLayer& layer, const std::string& field) const {
    const TiledProperty* name = layer.properties.Find("tilemap");
    if (!name) return "";
    // The type is tested first, so that get is not called on a value that is no string. An empty
    // name is refused because "" already means that the layer has a tile map of its own.
    if (name->type != TiledPropertyType::String || name->value.get<std::string>().empty())
        throw TiledMapError(_map.path.string(), Join(field, "properties.tilemap"), "must be a string property naming a tile map");
    return name->value.get<std::string>();
}

Vector3 TiledMapLoader::OffsetOf(const TiledLayer& layer) const {
    // The file's y runs down and the world's up, hence the sign. With 16-pixel tiles an offset of
    // (8, 16) pixels becomes (0.5, -1).
    return {static_cast<float>(layer.offsetX / _map.tileWidth), static_cast<float>(-layer.offsetY / _map.tileHeight), 0};
}

GameObject* TiledMapLoader::Instantiate(Transform* parent, const std::string& rootName) {
    GameObject* root = GameObject::Create(rootName, parent);
    // Pointers left by an earlier run, even one that ended in an exception, would put tiles into
    // another scene's tile maps.
    _shared.clear();
    _sortingOrder = 0;
    // Bottom layer first: the sorting order counts upwards, and the first layer to name a shared
    // tile map creates it.
    for (std::size_t i = 0; i < _map.layers.size(); ++i) BuildLayer(_map.layers[i], root->transform(), root->transform(), Index("layers", i));
    _shared.clear();
    return root;
}

void TiledMapLoader::FillTilemap(const TiledLayer& layer, Tilemap& tilemap, int z) {
    // Uses CellOf to reach the world's cells; PaintedTiles goes back with TileOf, so the two must
    // stay inverse to each other.
    layer.ForEachTile([&](int tileX, int tileY, std::uint32_t gid) { tilemap.SetTile(CellOf(tileX, tileY, z), TileForGid(gid)); });
}

// `parent` is the enclosing group and `root` stays the same through the recursion. Shared tile
// maps hang under the root whatever group their layer is in, which is where LayerSources looks for
// them.
void TiledMapLoader::BuildLayer(const TiledLayer& layer, Transform& parent, Transform& root, const std::string& field) {
    auto makeObject = [&](const std::string& name, Transform& under) {
        GameObject* object = GameObject::Create(name, &under);
        object->transform().SetLocalPosition(OffsetOf(layer));
        return object;
    };
    switch (layer.type) {
        case TiledLayerType::Tile: {
            const int z = LayerZ(layer, field);
            const std::string sharedName = LayerTilemap(layer, field);
            Tilemap* tilemap = nullptr;
            if (!sharedName.empty()) {
                // A later layer with the same name only adds its tiles at its own z. Offset,
                // opacity, visibility and sorting order remain those of the layer that created the
                // tile map.
                if (auto it = _shared.find(sharedName); it != _shared.end()) tilemap = it->second;
            }
            if (!tilemap) {
                GameObject* object = makeObject(sharedName.empty() ? layer.name : sharedName, sharedName.empty() ? parent : root);
                tilemap = object->AddComponent<Tilemap>();
                auto* renderer = object->AddComponent<TilemapRenderer>();
                renderer->SetSortingOrder(_sortingOrder);
                renderer->SetColor({1, 1, 1, static_cast<float>(layer.opacity)});
                renderer->SetPixelsPerCell(std::clamp(_map.tileWidth, 1, 256));
                if (!sharedName.empty()) _shared[sharedName] = tilemap;
                // Filled before it is hidden, so that a hidden layer still holds its tiles.
                FillTilemap(layer, *tilemap, z);
                if (!layer.visible) object->SetActive(false);
            } else {
                FillTilemap(layer, *tilemap, z);
            }
            // Counts layers that joined a shared tile map too, so the numbers may have gaps but
            // still rise with the layers.
            ++_sortingOrder;
            break;
        }
        case TiledLayerType::Object: {
            GameObject* group = makeObject(layer.name, parent);
            for (const TiledMapObject& o : layer.objects) {
                GameObject* object = GameObject::Create(o.name.empty() ? "object " + std::to_string(o.id) : o.name, &group->transform());
                // Measured from the map's bottom edge: on a map 20 tiles high with 16-pixel tiles,
                // an object at (32, 48) pixels stands at (2, 17). The layer's offset comes from
                // the group object.
                object->transform().SetLocalPosition(
                    {static_cast<float>(o.x / _map.tileWidth), static_cast<float>(_map.height - o.y / _map.tileHeight), 0});
                // The editor turns clockwise, the world counter-clockwise.
                object->transform().SetLocalAngle(static_cast<float>(-o.rotation));
                const Vector2 size{static_cast<float>(o.width / _map.tileWidth), static_cast<float>(o.height / _map.tileHeight)};
                // The size is passed on in cells, so it matches the position; AddTilePicture uses
                // the same value.
                object->AddComponent<TiledObject>()->Set(o, layer.name, size);
                if (o.gid != 0) AddTilePicture(*object, o, size);
                if (!o.visible) object->SetActive(false);
            }
            if (!layer.visible) group->SetActive(false);
            break;
        }
        case TiledLayerType::Group: {
            GameObject* group = makeObject(layer.name, parent);
            // Sublayers are children of the group's object and so take on its offset. The sorting
            // counter simply runs on, which keeps nested layers in the order of the file.
            for (std::size_t i = 0; i < layer.layers.size(); ++i)
                BuildLayer(layer.layers[i], group->transform(), root, Index(Join(field, "layers"), i));
            if (!layer.visible) group->SetActive(false);
            break;
        }
        // Image layers create no object and take no sorting number.
        case TiledLayerType::Image:
            break;
    }
}

void TiledMapLoader::AddTilePicture(GameObject& object, const TiledMapObject& record, Vector2 size) {
    const std::shared_ptr<const Tile> tile = TileForGid(record.gid);
    // A gid without a tile leaves the object in place, with its record but no picture.
    if (!tile || !tile->sprite) return;
    // A tile object stands on its bottom-left corner, stretched to the object's size.
    auto sprite = std::make_shared<Sprite>(*tile->sprite);
    // Set on a copy, because the tile's own sprite is also used by the tile maps and by other
    // objects with this gid.
    sprite->pivot = {0, 0};
    // The order is that of the last tile layer built: after layers with 0 and 1 the counter is 2
    // and the picture gets 1. Before any tile layer it gets -1.
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    // Without a positive width and height the picture keeps the size that its pixels and scale
    // give.
    if (size.x > 0 && size.y > 0) renderer->SetDrawSize(size);
    // Above the tile layers below the object layer, under those above it.
    renderer->SetSortingOrder(_sortingOrder - 1);
}

// Expects the tree that Instantiate built and finds each tile layer's map in it by name. Several
// results may hold the same tile map, told apart by their z.
std::vector<TiledLayerSource> TiledMapLoader::LayerSources(Transform& root) const {
    std::vector<TiledLayerSource> sources;
    // A struct, since the walk calls itself for groups and carries the name path and the field
    // path along.
    struct Walker {
        const TiledMapLoader& loader;
        Transform& root;
        std::vector<TiledLayerSource>& out;
        void Walk(const std::vector<TiledLayer>& layers, const std::string& prefix, const std::string& field) {
            for (std::size_t i = 0; i < layers.size(); ++i) {
                const TiledLayer& layer = layers[i];
                const std::string path = prefix.empty() ? layer.name : prefix + "/" + layer.name;
                const std::string here = Index(field, i);
                if (layer.type == TiledLayerType::Group) Walk(layer.layers, path, Join(here, "layers"));
                if (layer.type != TiledLayerType::Tile) continue;
                const std::string shared = loader.LayerTilemap(layer, here);
                // A layer's own tile map sits under its groups, so the full path leads to it; a
                // shared one sits directly under the root.
                Transform* holder = root.Find(shared.empty() ? path : shared);
                const Tilemap* tilemap = holder ? holder->gameObject().GetComponent<Tilemap>() : nullptr;
                // A layer whose object or tile map is no longer in the tree is left out, so
                // FromTilemaps keeps that layer's tiles as they were.
                if (tilemap) out.push_back({path, tilemap, loader.LayerZ(layer, here)});
            }
        }
    } walker{*this, root, sources};
    walker.Walk(_map.layers, "", "layers");
    return sources;
}

namespace {
// The tile layer at `path`, added at the top when the map has none there.
TiledLayer& TileLayerAt(TiledMap& map, const std::string& path) {
    // The reference returned points into the map's layer list and may dangle once another layer is
    // added, so callers fetch it anew for each source.
    TiledLayer* layer = map.FindLayer(path);
    if (!layer) {
        TiledLayer added;
        added.type = TiledLayerType::Tile;
        added.id = map.nextLayerId++;
        // The whole path becomes the name, slashes included. FindLayer tries full names first, so
        // the same path finds this layer the next time.
        added.name = path;
        added.width = map.width;
        added.height = map.height;
        // An infinite map gets no cells here, because its tiles are stored in chunks.
        if (!map.infinite) added.data.assign(static_cast<std::size_t>(map.width) * map.height, 0);
        map.layers.push_back(std::move(added));
        layer = &map.layers.back();
    }
    if (layer->type != TiledLayerType::Tile)
        throw TiledMapError(map.path.string(), path, "is not a tile layer; painted tiles cannot be written to it");
    return *layer;
}

// A finite map's layer: one gid per cell of the map.
void WriteCells(const TiledMap& map, TiledLayer& layer, const std::vector<TiledMapLoader::PaintedTile>& painted) {
    layer.width = map.width;
    layer.height = map.height;
    // Clears the layer first, so cells erased in the tile map become 0 instead of keeping their
    // old gid.
    layer.data.assign(static_cast<std::size_t>(map.width) * map.height, 0);
    // PaintedTiles has already refused positions outside a finite map, so the index is in range.
    // On a map 20 wide, (3, 2) goes to 43.
    for (const TiledMapLoader::PaintedTile& p : painted) layer.data[static_cast<std::size_t>(p.y) * map.width + p.x] = p.gid;
}

// An infinite map's layer: chunks of the editor's size, in row order as the editor writes them.
void WriteChunks(const TiledMap& map, TiledLayer& layer, const std::vector<TiledMapLoader::PaintedTile>& painted) {
    const Vector2Int chunkSize = ChunkSizeOf(map);
    // The key is (y, x), so going through the map yields the chunks row by row and from left to
    // right within a row.
    std::map<std::pair<int, int>, TiledChunk> chunks;
    for (const TiledMapLoader::PaintedTile& p : painted) {
        // The chunk's corner is a multiple of its size. With size 16, x = -5 falls into the chunk
        // at -16, and its column there is -5 + 16 = 11.
        const int cx = FloorDiv(p.x, chunkSize.x) * chunkSize.x, cy = FloorDiv(p.y, chunkSize.y) * chunkSize.y;
        TiledChunk& chunk = chunks[{cy, cx}];
        // The lookup above creates a missing chunk with no data; that marks it as new, and it is
        // filled with empty tiles once.
        if (chunk.data.empty())
            chunk = {cx, cy, chunkSize.x, chunkSize.y, std::vector<std::uint32_t>(static_cast<std::size_t>(chunkSize.x) * chunkSize.y, 0)};
        chunk.data[static_cast<std::size_t>(p.y - cy) * chunkSize.x + (p.x - cx)] = p.gid;
    }
    layer.chunks.clear();
    layer.data.clear();
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (auto& [key, chunk] : chunks) {
        if (layer.chunks.empty()) {
            // The first chunk sets the bounds outright. Growing them from zero would always take
            // in the origin: chunks at x = 32 and 48, each 16 wide, must give start 32 and width
            // 32, not start 0 and width 64.
            minX = chunk.x, minY = chunk.y, maxX = chunk.x + chunk.width, maxY = chunk.y + chunk.height;
        } else {
            minX = std::min(minX, chunk.x), minY = std::min(minY, chunk.y);
            maxX = std::max(maxX, chunk.x + chunk.width), maxY = std::max(maxY, chunk.y + chunk.height);
        }
        layer.chunks.push_back(std::move(chunk));
    }
    // When nothing is painted the layer has no chunks, and its former start and size stay.
    if (!layer.chunks.empty()) {
        layer.startX = minX;
        layer.startY = minY;
        layer.width = maxX - minX;
        layer.height = maxY - minY;
    }
}
}  // namespace

// Reads the cells of the source's z only, since a shared tile map holds other layers at other
// levels. The first cell that cannot be written ends the save with an error, so no tile is lost
// silently.
std::vector<TiledMapLoader::PaintedTile> TiledMapLoader::PaintedTiles(const TiledMap& map, const TiledLayerSource& source) const {
    const std::string file = map.path.string();
    std::vector<PaintedTile> painted;
    const BoundsInt bounds = source.tilemap->CellBounds();
    for (int y = bounds.position.y; y < bounds.position.y + bounds.size.y; ++y)
        for (int x = bounds.position.x; x < bounds.position.x + bounds.size.x; ++x) {
            const Vector3Int cell{x, y, source.z};
            const Tile* tile = source.tilemap->GetTile(cell);
            if (!tile) continue;
            // The address is tried first because it also identifies flipped tiles.
            std::uint32_t gid = GidForTile(tile);
            // Serves tiles not made by this loader but named like one of its own. The name gives
            // the plain gid, without flip flags.
            if (gid == 0)
                if (auto it = _byName.find(tile->name); it != _byName.end()) gid = it->second;
            const std::string where = "cell (" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(source.z) + ")";
            if (gid == 0) throw TiledMapError(file, source.layerPath, "the tile \"" + tile->name + "\" at " + where + " is no tile of the map's tilesets");
            const Vector2Int at = TileOf(cell);
            // Infinite maps take any position, negative ones included, as WriteChunks adds chunks
            // where they are needed.
            if (!map.infinite && (at.x < 0 || at.y < 0 || at.x >= map.width || at.y >= map.height))
                throw TiledMapError(file, source.layerPath,
                                    "the tile at " + where + " lies outside the " + std::to_string(map.width) + "x" +
                                        std::to_string(map.height) + " map; make the map larger or infinite");
            painted.push_back({at.x, at.y, gid});
        }
    return painted;
}

TiledMap TiledMapLoader::FromTilemaps(const std::vector<TiledLayerSource>& sources) const {
    // Object layers, tilesets, properties and layers not among the sources come through unchanged
    // in this copy, and the loader's own map is not touched.
    TiledMap map = _map;
    for (const TiledLayerSource& source : sources) {
        // Comes before the test for a tile map, so a source without one still makes sure that its
        // layer exists; an existing layer keeps its tiles. If two sources name the same layer, the
        // later one replaces what the earlier one wrote.
        TiledLayer& layer = TileLayerAt(map, source.layerPath);
        if (!source.tilemap) continue;
        const std::vector<PaintedTile> painted = PaintedTiles(map, source);
        if (map.infinite) WriteChunks(map, layer, painted);
        else WriteCells(map, layer, painted);
    }
    return map;
}

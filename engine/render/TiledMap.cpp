/*
 * Answers lookups on the map model and carries file text between the disk and the reader and
 * writer. Loading reads the whole file before TiledMapReader parses it; saving has TiledMapWriter
 * finish the text before the file is touched. Failed reads and writes come out as TiledMapError.
 * The property getters share Find and test both the declared type and the kind of the JSON value
 * before converting, so a mismatch gives the fallback instead of a JSON exception.
 */
#include "engine/render/TiledMap.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/platform/Files.h"
#include "engine/render/TiledMapError.h"
#include "engine/render/TiledMapReader.h"
#include "engine/render/TiledMapWriter.h"

namespace {
// TypeName and ParseType both search this table, so a type added here is known in both directions.
constexpr struct {
    TiledPropertyType type;
    const char* name;
} PropertyTypeNames[] = {{TiledPropertyType::String, "string"}, {TiledPropertyType::Int, "int"},
                         {TiledPropertyType::Float, "float"},   {TiledPropertyType::Bool, "bool"},
                         {TiledPropertyType::Color, "color"},   {TiledPropertyType::File, "file"},
                         {TiledPropertyType::Object, "object"}, {TiledPropertyType::Class, "class"}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The field stays empty because the fault lies with the file as a whole.
std::string ReadFileOrFail(const std::filesystem::path& path) {
    try {
        return Files::Read(path, Files::Kind::Map);
    } catch (const Files::ReadError& e) {
        throw TiledMapError(path.string(), "", e.what());
    }
}

void WriteOrFail(const std::filesystem::path& path, const std::string& text) {
    try {
        Files::WriteAtomic(path, text);
    } catch (const std::runtime_error& e) {
        throw TiledMapError(path.string(), "", std::string("cannot write the file: ") + e.what());
    }
}

// A template so that the const and the mutable FindLayer share one search. For "cave/walls/top" it
// looks for a layer of that full name, then enters a group "cave" and searches its layers for
// "walls/top".
template <class Layers>
auto FindIn(Layers& layers, std::string_view path) -> decltype(&layers.front()) {
    // A layer's own name may hold "/", so the whole path is tried before it is split.
    for (auto& layer : layers)
        if (layer.name == path) return &layer;
    for (auto& layer : layers) {
        // At least one character must follow the slash; this also keeps the index of the slash
        // test below within the path.
        if (layer.type != TiledLayerType::Group || path.size() <= layer.name.size() + 1) continue;
        if (path.substr(0, layer.name.size()) != layer.name || path[layer.name.size()] != '/') continue;
        // A miss inside one group does not end the search, as a later group may have the same name
        // or a longer one that also fits.
        if (auto* found = FindIn(layer.layers, path.substr(layer.name.size() + 1))) return found;
    }
    return nullptr;
}
}  // namespace

const char* TiledProperty::TypeName(TiledPropertyType type) {
    for (const auto& entry : PropertyTypeNames)
        if (entry.type == type) return entry.name;
    return "string";
}

// On failure `type` keeps the value it had.
bool TiledProperty::ParseType(std::string_view name, TiledPropertyType& type) {
    for (const auto& entry : PropertyTypeNames)
        if (name == entry.name) {
            type = entry.type;
            return true;
        }
    return false;
}

bool TiledProperty::ParseColor(std::string_view text, Color& color) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    // Alpha starts at 255, so a text of six digits gives an opaque colour.
    int bytes[4] = {255, 0, 0, 0};  // a, r, g, b
    const bool hasAlpha = text.size() == 9;
    for (int i = 0; i < (hasAlpha ? 4 : 3); ++i) {
        const int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        // Without alpha the first pair of digits is red, hence the shift by one: "#FF8000" fills
        // the array as 255, 255, 128, 0.
        bytes[hasAlpha ? i : i + 1] = hi * 16 + lo;
    }
    color = {static_cast<float>(bytes[1]) / 255.f, static_cast<float>(bytes[2]) / 255.f, static_cast<float>(bytes[3]) / 255.f, static_cast<float>(bytes[0]) / 255.f};
    return true;
}

// Alpha is written even when opaque, so the text has nine characters and fills the buffer with its
// terminator. Rounding to the nearest byte undoes the division in ParseColor; 0.5 becomes 127.5,
// then 128, written as "80".
std::string TiledProperty::FormatColor(Color color) {
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(color.a), byte(color.r), byte(color.g), byte(color.b));
    return text;
}

const TiledProperty* TiledProperties::Find(std::string_view name) const {
    for (const TiledProperty& p : items)
        if (p.name == name) return &p;
    return nullptr;
}

std::string TiledProperties::GetString(std::string_view name, std::string fallback) const {
    const TiledProperty* p = Find(name);
    if (!p || (p->type != TiledPropertyType::String && p->type != TiledPropertyType::File) || !p->value.is_string()) return fallback;
    return p->value.get<std::string>();
}

int TiledProperties::GetInt(std::string_view name, int fallback) const {
    const TiledProperty* p = Find(name);
    if (!p || (p->type != TiledPropertyType::Int && p->type != TiledPropertyType::Object) || !p->value.is_number_integer()) return fallback;
    return p->value.get<int>();
}

float TiledProperties::GetFloat(std::string_view name, float fallback) const {
    const TiledProperty* p = Find(name);
    if (!p || (p->type != TiledPropertyType::Float && p->type != TiledPropertyType::Int) || !p->value.is_number()) return fallback;
    return p->value.get<float>();
}

bool TiledProperties::GetBool(std::string_view name, bool fallback) const {
    const TiledProperty* p = Find(name);
    if (!p || p->type != TiledPropertyType::Bool || !p->value.is_boolean()) return fallback;
    return p->value.get<bool>();
}

// An empty text, which stands for no colour, fails in ParseColor and so gives the fallback too.
Color TiledProperties::GetColor(std::string_view name, Color fallback) const {
    const TiledProperty* p = Find(name);
    Color color;
    if (!p || p->type != TiledPropertyType::Color || !p->value.is_string() || !TiledProperty::ParseColor(p->value.get<std::string>(), color))
        return fallback;
    return color;
}

// Replacing in place keeps the property's position, and with it the file order.
void TiledProperties::Set(TiledProperty property) {
    for (TiledProperty& p : items)
        if (p.name == property.name) {
            p = std::move(property);
            return;
        }
    items.push_back(std::move(property));
}

// Chunks, when there are any, are the only source and may start at negative tiles. In a chunk at
// (-16, 0) that is 16 wide, tile (-1, 2) has index 2 * 16 + 15 = 47.
std::uint32_t TiledLayer::GidAt(int tileX, int tileY) const {
    if (!chunks.empty()) {
        for (const TiledChunk& c : chunks)
            if (tileX >= c.x && tileX < c.x + c.width && tileY >= c.y && tileY < c.y + c.height)
                return c.data[static_cast<std::size_t>(tileY - c.y) * c.width + (tileX - c.x)];
        return 0;
    }
    if (tileX < 0 || tileY < 0 || tileX >= width || tileY >= height) return 0;
    const std::size_t index = static_cast<std::size_t>(tileY) * width + tileX;
    // A layer may hold less data than its size says; the missing tiles read as empty.
    return index < data.size() ? data[index] : 0;
}

const TiledTile* TiledTileset::FindTile(int localId) const {
    for (const TiledTile& tile : tiles)
        if (tile.id == localId) return &tile;
    return nullptr;
}

// In a set cut from one image every id below the count is a tile, with or without an entry of its
// own. In a collection the ids may have gaps, so the tile needs an entry that names an image.
bool TiledTileset::HasTile(int localId) const {
    if (localId < 0) return false;
    if (!IsImageCollection()) return localId < tileCount;
    const TiledTile* tile = FindTile(localId);
    return tile && !tile->image.empty();
}

RectInt TiledTileset::TileRect(int localId) const {
    if (IsImageCollection()) {
        const TiledTile* tile = FindTile(localId);
        return tile ? RectInt{0, 0, tile->imageWidth, tile->imageHeight} : RectInt{};
    }
    // Without columns there is no grid to divide by, so the rectangle is empty.
    if (columns <= 0) return {};
    const int column = localId % columns, row = localId / columns;
    // With 8 columns, margin 1, spacing 2 and tiles of 16 pixels, id 10 is column 2, row 1 and
    // starts at (1 + 2 * 18, 1 + 18) = (37, 19).
    return {margin + column * (tileWidth + spacing), margin + row * (tileHeight + spacing), tileWidth, tileHeight};
}

TiledMap TiledMap::Load(const std::filesystem::path& path) { return Parse(ReadFileOrFail(path), path); }

TiledMap TiledMap::Parse(std::string_view text, const std::filesystem::path& path) { return TiledMapReader::ReadMap(text, path); }

// The writer gets the target file, not the map's own path, because the target decides the format
// and the base of the references. The map's path stays unchanged.
void TiledMap::Save(const std::filesystem::path& file) const { WriteOrFail(file, TiledMapWriter::MapText(*this, file)); }

std::string TiledMap::Serialize() const { return TiledMapWriter::MapText(*this, path); }

bool TiledMap::IsXmlFile(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The cast matters: tolower is undefined for negative values, which a plain char may hold.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".tmx" || extension == ".tsx" || extension == ".tx";
}

TiledTileset TiledMap::LoadTileset(const std::filesystem::path& path) {
    return TiledMapReader::ReadTilesetFile(ReadFileOrFail(path), path);
}

void TiledMap::SaveTileset(const TiledTileset& tileset, const std::filesystem::path& path) {
    WriteOrFail(path, TiledMapWriter::TilesetText(tileset, path));
}

// Compared field by field because `path` must not count. A field added to the map has to be added
// here too, or changes to it go unnoticed.
bool TiledMap::operator==(const TiledMap& o) const {
    return version == o.version && tiledVersion == o.tiledVersion && orientation == o.orientation && renderOrder == o.renderOrder &&
           width == o.width && height == o.height && tileWidth == o.tileWidth && tileHeight == o.tileHeight && infinite == o.infinite &&
           nextLayerId == o.nextLayerId && nextObjectId == o.nextObjectId && compressionLevel == o.compressionLevel &&
           properties == o.properties && layers == o.layers && tilesets == o.tilesets && extra == o.extra;
}

// The tilesets need not be sorted. With first gids 1 and 101, gid 0x80000069 loses its flip bit,
// leaves id 105 and belongs to the second.
const TiledTileset* TiledMap::TilesetFor(std::uint32_t gid) const {
    const std::uint32_t id = TiledGid::Id(gid);
    const TiledTileset* best = nullptr;
    for (const TiledTileset& t : tilesets)
        if (static_cast<std::uint32_t>(t.firstGid) <= id && (!best || t.firstGid > best->firstGid)) best = &t;
    return id == 0 ? nullptr : best;
}

const TiledLayer* TiledMap::FindLayer(std::string_view layerPath) const { return FindIn(layers, layerPath); }
TiledLayer* TiledMap::FindLayer(std::string_view layerPath) { return FindIn(layers, layerPath); }

std::filesystem::path TiledMap::TilesetFolder(const TiledTileset& tileset) const {
    return TilesetFile(tileset).parent_path();
}

// A source is relative to the map's folder: for "maps/a.tmx" the source "sets/b.tsx" gives
// "maps/sets/b.tsx", and TilesetFolder then gives "maps/sets".
std::filesystem::path TiledMap::TilesetFile(const TiledTileset& tileset) const {
    return tileset.source.empty() ? path : Folder() / tileset.source;
}

/*
 * Turns a TiledMap, or one tileset, into file text in two steps. The model is first built into a
 * JSON document, which is then laid out by Format or handed to TiledMapXmlWriter, depending on the
 * target file's name. On the way, relative references are rebased from the map's folder to the
 * target's, while a tileset written on its own keeps them as they are. Fields held in `extra` are
 * merged after the modelled ones, so a modelled value wins over an extra of the same name.
 */
#include "engine/render/TiledMapWriter.h"

#include <cmath>
#include <iterator>

#include "engine/render/TiledMapXmlWriter.h"
#include "engine/render/TiledTileData.h"

using nlohmann::json;

namespace {
// Whole numbers are written without a fraction, as the editor writes them.
json Number(double value) {
    // 3.0 becomes 3 and 2.5 stays a double. The bound lies just under 2^53, so the cast stays in
    // range and exact. NaN fails the first test and infinity the second, so neither reaches the
    // cast.
    if (std::floor(value) == value && std::fabs(value) < 9.0e15) return static_cast<std::int64_t>(value);
    return value;
}

// Rewrites a reference relative to `from` so that it points at the same file from `to`.
std::string Rebase(const std::string& reference, const std::filesystem::path& from, const std::filesystem::path& to) {
    // With no source folder there is nothing to resolve against, so the reference is kept.
    // TilesetDocument relies on this when it passes two empty paths.
    if (reference.empty() || from.empty()) return reference;
    const std::filesystem::path ref(reference);
    if (ref.is_absolute()) return reference;
    // Both folders are made absolute against the working directory so that they can be compared.
    // The work is done on the path text, so the files need not exist and symbolic links are not
    // followed.
    const std::filesystem::path src = std::filesystem::absolute(from).lexically_normal();
    const std::filesystem::path dst = std::filesystem::absolute(to.empty() ? std::filesystem::path(".") : to).lexically_normal();
    if (src == dst) return reference;
    // From /game/maps to /game/out/levels, "../img/a.png" resolves to /game/img/a.png and becomes
    // "../../img/a.png". The relative path is empty when the two roots differ, such as two Windows
    // drives, and the reference then stays unchanged. generic_string writes forward slashes on
    // every platform.
    const std::filesystem::path moved = (src / ref).lexically_normal().lexically_relative(dst);
    return moved.empty() ? reference : moved.generic_string();
}

// Adds only keys that `out` does not have yet, so call it after the modelled fields are set. A
// modelled field left out for being empty or zero can still be filled from `extra`.
void Merge(json& out, const json& extra) {
    if (!extra.is_object()) return;
    for (auto it = extra.begin(); it != extra.end(); ++it)
        if (!out.contains(it.key())) out[it.key()] = it.value();
}

// Writes no "properties" key at all for an empty list, and "propertytype" only when one is set.
void PutProperties(json& out, const TiledProperties& properties) {
    if (properties.Empty()) return;
    json list = json::array();
    for (const TiledProperty& p : properties.items) {
        json entry = {{"name", p.name}, {"type", TiledProperty::TypeName(p.type)}, {"value", p.value}};
        if (!p.propertyType.empty()) entry["propertytype"] = p.propertyType;
        list.push_back(std::move(entry));
    }
    out["properties"] = std::move(list);
}

// Any encoding other than "base64", the empty one included, gives a plain array of gids. The
// compression and its level matter only for base64.
json Data(const std::vector<std::uint32_t>& data, const TiledLayer& layer, int compressionLevel) {
    if (layer.encoding != "base64") return data;
    return TiledTileData::Encode(data, layer.compression, compressionLevel);
}

// What the reader assumes for an object field the file leaves out.
json ObjectDefault(const std::string& key) {
    // Null stands for "no default": a non-null value never equals it, so KeepOnlyChanges keeps
    // such a field.
    if (key == "name" || key == "type") return "";
    if (key == "width" || key == "height" || key == "rotation") return 0;
    if (key == "visible") return true;
    return nullptr;
}

// An instance of a template writes only what differs from its template.
void KeepOnlyChanges(json& out, const json& templateObject) {
    // The loop has no increment of its own because erase already returns the next iterator;
    // stepping again would skip a field.
    for (auto it = out.begin(); it != out.end();) {
        const std::string& key = it.key();
        bool same = false;
        // Properties are compared one by one on name, type and value. If the template has hp=10
        // and speed=2 and the instance hp=10 and speed=3, only speed is written. When the template
        // has no properties, the list falls to the branch below and is kept whole.
        if (key == "properties" && templateObject.contains("properties") && it->is_array()) {
            json changed = json::array();
            for (const json& p : *it) {
                bool inTemplate = false;
                for (const json& q : templateObject["properties"])
                    inTemplate = inTemplate || (q.value("name", "") == p.value("name", "") && q.value("type", "string") == p.value("type", "string") &&
                                                q.value("value", json()) == p.value("value", json()));
                if (!inTemplate) changed.push_back(p);
            }
            *it = changed;
            // With no changed property left, the whole key is dropped rather than written as an
            // empty list.
            same = changed.empty();
        } else if (key != "id" && key != "x" && key != "y" && key != "template") {
            // A field the template lacks is compared with the reader's default. Rotation 0 is
            // dropped if the template has no rotation, but width 0 is written if the template's
            // width is 16. The id, position and template reference are kept even when equal.
            auto t = templateObject.find(key);
            same = t != templateObject.end() ? *t == *it : *it == ObjectDefault(key);
        }
        it = same ? out.erase(it) : std::next(it);
    }
}

// Builds the complete object first and trims it against its template last, so that properties and
// extras take part in the comparison too.
json Object(const TiledMapObject& o, const std::filesystem::path& from, const std::filesystem::path& to) {
    json out = {{"id", o.id},           {"name", o.name},     {"type", o.type},
                {"x", Number(o.x)},     {"y", Number(o.y)},   {"width", Number(o.width)},
                {"height", Number(o.height)}, {"rotation", Number(o.rotation)}, {"visible", o.visible}};
    if (o.point) out["point"] = true;
    if (o.ellipse) out["ellipse"] = true;
    // A gid of 0 means the object shows no tile.
    if (o.gid != 0) out["gid"] = o.gid;
    auto points = [](const std::vector<TiledPoint>& list) {
        json array = json::array();
        for (const TiledPoint& p : list) array.push_back({{"x", Number(p.x)}, {"y", Number(p.y)}});
        return array;
    };
    if (!o.polygon.empty()) out["polygon"] = points(o.polygon);
    if (!o.polyline.empty()) out["polyline"] = points(o.polyline);
    PutProperties(out, o.properties);
    Merge(out, o.extra);
    // The template reference arrives through `extra`, so it can be rebased only after the merge.
    if (auto t = out.find("template"); t != out.end() && t->is_string()) *t = Rebase(t->get<std::string>(), from, to);
    if (o.templateObject.is_object()) KeepOnlyChanges(out, o.templateObject);
    return out;
}

// Builds one layer, calling itself for the children of a group. `to` is the folder of the target
// file.
json Layer(const TiledLayer& layer, const TiledMap& map, const std::filesystem::path& to, bool forXml) {
    const bool infinite = map.infinite;
    json out = {{"id", layer.id}, {"name", layer.name}, {"visible", layer.visible}, {"opacity", Number(layer.opacity)},
                {"x", layer.x},   {"y", layer.y}};
    if (layer.offsetX != 0) out["offsetx"] = Number(layer.offsetX);
    if (layer.offsetY != 0) out["offsety"] = Number(layer.offsetY);
    switch (layer.type) {
        case TiledLayerType::Tile:
            out["type"] = "tilelayer";
            out["width"] = layer.width;
            out["height"] = layer.height;
            // XML output always names an encoding, with csv as the fallback. JSON output leaves it
            // out when it is empty or "xml".
            if (forXml) out["encoding"] = layer.encoding.empty() ? "csv" : layer.encoding;
            else if (!layer.encoding.empty() && layer.encoding != "xml") out["encoding"] = layer.encoding;
            // Written only with base64, the one case in which Data uses the compression.
            if (layer.encoding == "base64" && !layer.compression.empty()) out["compression"] = layer.compression;
            // An infinite map stores its tiles in chunks, each with its own position and size, and
            // has no "data" on the layer itself.
            if (infinite) {
                out["startx"] = layer.startX;
                out["starty"] = layer.startY;
                json chunks = json::array();
                for (const TiledChunk& c : layer.chunks)
                    chunks.push_back({{"x", c.x}, {"y", c.y}, {"width", c.width}, {"height", c.height}, {"data", Data(c.data, layer, map.compressionLevel)}});
                out["chunks"] = std::move(chunks);
            } else {
                out["data"] = Data(layer.data, layer, map.compressionLevel);
            }
            break;
        case TiledLayerType::Object: {
            out["type"] = "objectgroup";
            out["draworder"] = layer.drawOrder;
            json objects = json::array();
            for (const TiledMapObject& o : layer.objects) objects.push_back(Object(o, map.Folder(), to));
            out["objects"] = std::move(objects);
            break;
        }
        case TiledLayerType::Image:
            out["type"] = "imagelayer";
            out["image"] = Rebase(layer.image, map.Folder(), to);
            break;
        case TiledLayerType::Group: {
            out["type"] = "group";
            json layers = json::array();
            for (const TiledLayer& child : layer.layers) layers.push_back(Layer(child, map, to, forXml));
            out["layers"] = std::move(layers);
            break;
        }
    }
    PutProperties(out, layer.properties);
    Merge(out, layer.extra);
    return out;
}

// The tileset's own fields; its image references are rebased from folder `from` to folder `to`.
json TilesetFields(const TiledTileset& t, const std::filesystem::path& from, const std::filesystem::path& to) {
    // Shared by tilesets embedded in a map and those written to their own file. "firstgid" is left
    // to MapDocument, since it depends on the map and not on the tileset.
    json out = {{"name", t.name},       {"tilewidth", t.tileWidth}, {"tileheight", t.tileHeight}, {"tilecount", t.tileCount},
                {"columns", t.columns}, {"margin", t.margin},       {"spacing", t.spacing}};
    if (!t.image.empty()) {
        out["image"] = Rebase(t.image, from, to);
        out["imagewidth"] = t.imageWidth;
        out["imageheight"] = t.imageHeight;
        if (!t.transparentColor.empty()) out["transparentcolor"] = t.transparentColor;
    }
    if (!t.tiles.empty()) {
        json tiles = json::array();
        for (const TiledTile& tile : t.tiles) {
            json entry = {{"id", tile.id}};
            if (!tile.type.empty()) entry["type"] = tile.type;
            // A tile may carry its own image, independent of the tileset's, and its size is
            // written only along with it.
            if (!tile.image.empty()) {
                entry["image"] = Rebase(tile.image, from, to);
                entry["imagewidth"] = tile.imageWidth;
                entry["imageheight"] = tile.imageHeight;
            }
            PutProperties(entry, tile.properties);
            Merge(entry, tile.extra);
            tiles.push_back(std::move(entry));
        }
        out["tiles"] = std::move(tiles);
    }
    PutProperties(out, t.properties);
    Merge(out, t.extra);
    return out;
}

void Write(const json& value, int indent, std::string& out, int rowLength);

void Newline(std::string& out, int indent) {
    out.push_back('\n');
    out.append(static_cast<std::size_t>(indent), ' ');
}

// Appends `value` at the current position; `indent` is the column of its closing bracket.
// `rowLength` above 0 breaks an array of plain values into rows of that many, and 0 keeps it on
// one line.
void Write(const json& value, int indent, std::string& out, int rowLength) {
    constexpr int step = 4;
    if (value.is_object()) {
        if (value.empty()) {
            out += "{}";
            return;
        }
        // Tile data is laid out in rows of its layer's (or chunk's) width.
        int width = 0;
        // Looked up before the loop because the row width belongs to the object while the array
        // sits under its "data" key. Base64 data is a string, so the width has no effect on it.
        if (auto w = value.find("width"); w != value.end() && w->is_number_integer() && value.contains("data")) width = w->get<int>();
        out += "{";
        bool first = true;
        // The json type keeps its keys sorted, so fields come out alphabetically, whatever order
        // they were set in.
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first) out += ",";
            first = false;
            Newline(out, indent + step);
            out += json(it.key()).dump() + ": ";
            Write(it.value(), indent + step, out, it.key() == "data" ? width : 0);
        }
        Newline(out, indent);
        out += "}";
    } else if (value.is_array()) {
        if (value.empty()) {
            out += "[]";
            return;
        }
        // True when no item is an object or array; one nested item puts every item on its own
        // line.
        bool scalars = true;
        for (const json& item : value) scalars = scalars && !item.is_structured();
        out += "[";
        if (scalars && rowLength <= 0) {
            for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + value[i].dump();
        } else {
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i) out += ",";
                // With a row length of 3, items 0 and 3 of six start new lines. The test of
                // `scalars` must come first: an array of objects can get here with a row length of
                // 0, and the remainder would then divide by zero.
                if (!scalars || i % static_cast<std::size_t>(rowLength) == 0)
                    Newline(out, indent + step);
                else
                    out += " ";
                if (scalars)
                    out += value[i].dump();
                else
                    Write(value[i], indent + step, out, 0);
            }
            Newline(out, indent);
        }
        out += "]";
    } else {
        out += value.dump();
    }
}
}  // namespace

namespace TiledMapWriter {
// Builds the document that both output formats share; `forXml` reaches only the layers, where it
// decides how the encoding is stated.
json MapDocument(const TiledMap& map, const std::filesystem::path& targetFolder, bool forXml) {
    json out = {{"type", "map"},
                {"version", map.version},
                {"tiledversion", map.tiledVersion},
                {"orientation", map.orientation},
                {"renderorder", map.renderOrder},
                {"width", map.width},
                {"height", map.height},
                {"tilewidth", map.tileWidth},
                {"tileheight", map.tileHeight},
                {"infinite", map.infinite},
                {"nextlayerid", map.nextLayerId},
                {"nextobjectid", map.nextObjectId},
                {"compressionlevel", map.compressionLevel}};
    json layers = json::array();
    for (const TiledLayer& layer : map.layers) layers.push_back(Layer(layer, map, targetFolder, forXml));
    out["layers"] = std::move(layers);
    json tilesets = json::array();
    for (const TiledTileset& t : map.tilesets) {
        // An external tileset is written as a reference only, so changes to its contents in the
        // model do not reach the map file.
        if (!t.source.empty()) {
            tilesets.push_back({{"firstgid", t.firstGid}, {"source", Rebase(t.source, map.Folder(), targetFolder)}});
            continue;
        }
        json entry = TilesetFields(t, map.Folder(), targetFolder);
        // Set after TilesetFields has merged the extras, so the map's own value replaces any
        // "firstgid" among them.
        entry["firstgid"] = t.firstGid;
        tilesets.push_back(std::move(entry));
    }
    out["tilesets"] = std::move(tilesets);
    PutProperties(out, map.properties);
    Merge(out, map.extra);
    return out;
}

json TilesetDocument(const TiledTileset& tileset) {
    // The empty folders leave image references exactly as the tileset holds them, so they must
    // already be relative to the file being written.
    json out = TilesetFields(tileset, {}, {});
    // These three are assigned after the merge and replace any extras of the same name.
    out["type"] = "tileset";
    out["version"] = "1.8";
    out["tiledversion"] = "1.8.2";
    return out;
}

std::string Format(const json& document) {
    std::string out;
    Write(document, 0, out, 0);
    out += "\n";
    return out;
}

std::string MapText(const TiledMap& map, const std::filesystem::path& file) {
    const bool xml = TiledMap::IsXmlFile(file);
    // A bare file name has an empty parent path, which Rebase takes as the current folder.
    const json document = MapDocument(map, file.parent_path(), xml);
    return xml ? TiledMapXmlWriter::Map(document) : Format(document);
}

// Picks the format by the same file name test as MapText, but rebases nothing to the folder of
// `file`.
std::string TilesetText(const TiledTileset& tileset, const std::filesystem::path& file) {
    const json document = TilesetDocument(tileset);
    return TiledMap::IsXmlFile(file) ? TiledMapXmlWriter::Tileset(document) : Format(document);
}
}  // namespace TiledMapWriter

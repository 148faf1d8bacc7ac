#include "engine/render/TiledMapWriter.h"

#include <cmath>

using nlohmann::json;

namespace {
// Whole numbers are written without a fraction, as the editor writes them.
json Number(double value) {
    if (std::floor(value) == value && std::fabs(value) < 9.0e15) return static_cast<std::int64_t>(value);
    return value;
}

// Rewrites a reference relative to `from` so that it points at the same file from `to`.
std::string Rebase(const std::string& reference, const std::filesystem::path& from, const std::filesystem::path& to) {
    if (reference.empty() || from.empty()) return reference;
    const std::filesystem::path ref(reference);
    if (ref.is_absolute()) return reference;
    const std::filesystem::path src = std::filesystem::absolute(from).lexically_normal();
    const std::filesystem::path dst = std::filesystem::absolute(to.empty() ? std::filesystem::path(".") : to).lexically_normal();
    if (src == dst) return reference;
    const std::filesystem::path moved = (src / ref).lexically_normal().lexically_relative(dst);
    return moved.empty() ? reference : moved.generic_string();
}

void Merge(json& out, const json& extra) {
    if (!extra.is_object()) return;
    for (auto it = extra.begin(); it != extra.end(); ++it)
        if (!out.contains(it.key())) out[it.key()] = it.value();
}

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

json Data(const std::vector<std::uint32_t>& data, const std::string& encoding) {
    if (encoding != "base64") return data;
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    bytes.reserve(data.size() * 4);
    for (std::uint32_t gid : data)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((gid >> shift) & 0xFF));
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < 3; ++k) bits = (bits << 8) | (k < n ? static_cast<std::uint8_t>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) text.push_back(k <= n ? alphabet[(bits >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return text;
}

json Object(const TiledMapObject& o) {
    json out = {{"id", o.id},           {"name", o.name},     {"type", o.type},
                {"x", Number(o.x)},     {"y", Number(o.y)},   {"width", Number(o.width)},
                {"height", Number(o.height)}, {"rotation", Number(o.rotation)}, {"visible", o.visible}};
    if (o.point) out["point"] = true;
    if (o.ellipse) out["ellipse"] = true;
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
    return out;
}

json Layer(const TiledLayer& layer, bool infinite) {
    json out = {{"id", layer.id}, {"name", layer.name}, {"visible", layer.visible}, {"opacity", Number(layer.opacity)},
                {"x", layer.x},   {"y", layer.y}};
    if (layer.offsetX != 0) out["offsetx"] = Number(layer.offsetX);
    if (layer.offsetY != 0) out["offsety"] = Number(layer.offsetY);
    switch (layer.type) {
        case TiledLayerType::Tile:
            out["type"] = "tilelayer";
            out["width"] = layer.width;
            out["height"] = layer.height;
            if (!layer.encoding.empty()) out["encoding"] = layer.encoding;
            if (infinite) {
                out["startx"] = layer.startX;
                out["starty"] = layer.startY;
                json chunks = json::array();
                for (const TiledChunk& c : layer.chunks)
                    chunks.push_back({{"x", c.x}, {"y", c.y}, {"width", c.width}, {"height", c.height}, {"data", Data(c.data, layer.encoding)}});
                out["chunks"] = std::move(chunks);
            } else {
                out["data"] = Data(layer.data, layer.encoding);
            }
            break;
        case TiledLayerType::Object: {
            out["type"] = "objectgroup";
            out["draworder"] = layer.drawOrder;
            json objects = json::array();
            for (const TiledMapObject& o : layer.objects) objects.push_back(Object(o));
            out["objects"] = std::move(objects);
            break;
        }
        case TiledLayerType::Image:
            out["type"] = "imagelayer";
            out["image"] = layer.image;
            break;
        case TiledLayerType::Group: {
            out["type"] = "group";
            json layers = json::array();
            for (const TiledLayer& child : layer.layers) layers.push_back(Layer(child, infinite));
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
    json out = {{"name", t.name},       {"tilewidth", t.tileWidth}, {"tileheight", t.tileHeight}, {"tilecount", t.tileCount},
                {"columns", t.columns}, {"margin", t.margin},       {"spacing", t.spacing}};
    if (!t.image.empty()) {
        out["image"] = Rebase(t.image, from, to);
        out["imagewidth"] = t.imageWidth;
        out["imageheight"] = t.imageHeight;
    }
    if (!t.tiles.empty()) {
        json tiles = json::array();
        for (const TiledTile& tile : t.tiles) {
            json entry = {{"id", tile.id}};
            if (!tile.type.empty()) entry["type"] = tile.type;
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

void Write(const json& value, int indent, std::string& out, int rowLength) {
    constexpr int step = 4;
    if (value.is_object()) {
        if (value.empty()) {
            out += "{}";
            return;
        }
        // Tile data is laid out in rows of its layer's (or chunk's) width.
        int width = 0;
        if (auto w = value.find("width"); w != value.end() && w->is_number_integer() && value.contains("data")) width = w->get<int>();
        out += "{";
        bool first = true;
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
        bool scalars = true;
        for (const json& item : value) scalars = scalars && !item.is_structured();
        out += "[";
        if (scalars && rowLength <= 0) {
            for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + value[i].dump();
        } else {
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i) out += ",";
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
json MapDocument(const TiledMap& map, const std::filesystem::path& targetFolder) {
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
    for (const TiledLayer& layer : map.layers) layers.push_back(Layer(layer, map.infinite));
    out["layers"] = std::move(layers);
    json tilesets = json::array();
    for (const TiledTileset& t : map.tilesets) {
        if (!t.source.empty()) {
            tilesets.push_back({{"firstgid", t.firstGid}, {"source", Rebase(t.source, map.Folder(), targetFolder)}});
            continue;
        }
        json entry = TilesetFields(t, map.Folder(), targetFolder);
        entry["firstgid"] = t.firstGid;
        tilesets.push_back(std::move(entry));
    }
    out["tilesets"] = std::move(tilesets);
    PutProperties(out, map.properties);
    Merge(out, map.extra);
    return out;
}

json TilesetDocument(const TiledTileset& tileset) {
    json out = TilesetFields(tileset, {}, {});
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
}  // namespace TiledMapWriter

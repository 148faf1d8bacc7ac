/*
 * Turns the text of a map or a tileset, in JSON or XML, into TiledMap and TiledTileset values, and
 * stops with a TiledMapError naming the file and the field when a checked value does not fit. XML
 * is first converted to a JSON document, so the same field readers serve both formats. Control
 * runs from ParseDocument, which bounds the document, to Map or TilesetFile, which walk it and
 * pass the path of the current field along for errors. Tileset files and templates that a map
 * refers to get a nested Reader of their own, so faults in their contents are told against their
 * file.
 */
#include "engine/render/TiledMapReader.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/render/TiledMapError.h"
#include "engine/render/TiledMapXmlReader.h"
#include "engine/render/TiledTileData.h"

using nlohmann::json;

namespace {
// Deeper documents than any map are refused before they are walked, so that nothing recursive
// (our reading, the writer, the JSON library's printer) can run out of stack on hostile input.
constexpr std::size_t MaxNesting = 64;
// Group layers inside group layers; the editor's own maps stay far below this.
constexpr int MaxGroupDepth = 32;

// Why a document cannot be taken in ("" when it can): nested too deep, or a number too large for
// a double (read as infinity, which no file can hold again). Walked without recursion.
std::string Unsafe(const json& root) {
    // Each entry pairs a node with its depth, the root being 1. Plain values count as a level too:
    // 64 arrays inside each other pass when the innermost is empty, but a number inside the
    // innermost lies at depth 65 and is refused.
    std::vector<std::pair<const json*, std::size_t>> stack{{&root, 1}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (depth > MaxNesting) return "nested deeper than " + std::to_string(MaxNesting) + " levels";
        if (node->is_number_float() && !std::isfinite(node->get<double>())) return "holds a number out of range";
        if (node->is_structured())
            for (const json& child : *node) stack.emplace_back(&child, depth + 1);
    }
    // The empty text means the document may be walked recursively from here on.
    return "";
}

// Join and Index build the field paths used in errors: Join("layers[0]", "name") gives
// "layers[0].name", and an empty `at`, the document's root, gives just "name".
std::string Join(const std::string& at, const std::string& key) { return at.empty() ? key : at + "." + key; }
std::string Index(const std::string& at, std::size_t i) { return at + "[" + std::to_string(i) + "]"; }

// Chooses the converter for XML text. JSON is parsed the same way for each kind, and a wrong kind
// of file shows up later, in CheckFileType.
enum class DocumentKind { Map, Tileset, Template };

// Reads one file. `_doc` is a plain pointer to a document owned by the caller, which has to stay
// alive and in place while fields are read, because Fail looks into it to translate paths for XML.
class Reader {
public:
    explicit Reader(const std::filesystem::path& path) : _path(path), _file(path.string()) {}

    // A field of an XML file is told as its elements.
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        // While ParseDocument runs, `_doc` is still null and there is nothing to translate the
        // path against, so the field goes out as given.
        throw TiledMapError(_file, _xml && _doc ? TiledMapXmlReader::ElementPath(*_doc, field) : field, message);
    }

    // XML by the file's name, or by its first character (a map exported under another name).
    json ParseDocument(std::string_view text, DocumentKind kind) {
        json doc;
        _xml = TiledMap::IsXmlFile(_path) || TiledMapXmlReader::LooksLikeXml(text);
        if (_xml) {
            if (kind == DocumentKind::Map) doc = TiledMapXmlReader::MapDocument(text, _file);
            else if (kind == DocumentKind::Tileset) doc = TiledMapXmlReader::TilesetDocument(text, _file);
            else doc = TiledMapXmlReader::TemplateDocument(text, _file);
        } else {
            // The library's own exception is turned into a TiledMapError here, so callers need not
            // know which parser was used.
            try {
                doc = json::parse(text.begin(), text.end());
            } catch (const json::exception& e) {
                Fail("", std::string("not a valid JSON file (") + e.what() + ")");
            }
        }
        // Converted XML passes through this check as well as JSON. It has to come before Map or
        // TilesetFile, whose reading of nested layers is recursive.
        if (const std::string reason = Unsafe(doc); !reason.empty()) Fail("", reason);
        if (!doc.is_object()) Fail("", "the file does not hold a JSON object");
        return doc;
    }

    // The order of the steps matters: `infinite` decides how layers store their tiles, the
    // tilesets are needed to renumber the gids of template objects, and the gid check needs both
    // tilesets and layers complete.
    TiledMap Map(const json& doc) {
        _doc = &doc;
        TiledMap map;
        map.path = _path;
        CheckFileType(doc, "map");
        map.orientation = String(doc, "orientation", "", true);
        if (map.orientation != "orthogonal")
            Fail("orientation", "\"" + map.orientation + "\" maps cannot be read; only orthogonal maps are supported");
        // Handing the member's current value in as the fallback keeps the default TiledMap gives
        // it when the file lacks the field.
        map.version = VersionText(doc, "version", map.version);
        map.tiledVersion = String(doc, "tiledversion", "", false, map.tiledVersion);
        map.renderOrder = String(doc, "renderorder", "", false, map.renderOrder);
        // The last two arguments are the fallback, which a required field never uses, and the
        // minimum: a map may be 0 tiles wide, but a tile size must be at least 1.
        map.width = Int(doc, "width", "", true, 0, 0);
        map.height = Int(doc, "height", "", true, 0, 0);
        map.tileWidth = Int(doc, "tilewidth", "", true, 0, 1);
        map.tileHeight = Int(doc, "tileheight", "", true, 0, 1);
        map.infinite = Bool(doc, "infinite", "", false);
        // One number after `false` is the fallback and not a minimum, so these ids and the
        // compression level may hold whatever fits an int.
        map.nextLayerId = Int(doc, "nextlayerid", "", false, 1);
        map.nextObjectId = Int(doc, "nextobjectid", "", false, 1);
        map.compressionLevel = Int(doc, "compressionlevel", "", false, -1);
        map.properties = Properties(doc, "");
        map.extra = Extra(doc, {"type", "orientation", "version", "tiledversion", "renderorder", "width", "height",
                                "tilewidth", "tileheight", "infinite", "nextlayerid", "nextobjectid", "compressionlevel",
                                "properties", "layers", "tilesets"});
        // Layer reads this to choose between chunks and one block of data, so it has to be set
        // before the first layer is read.
        _infinite = map.infinite;
        // A map without a tileset list is accepted, while a missing layer list is an error.
        // Without tilesets, CheckGids then refuses a tile whose id is not 0.
        if (auto it = doc.find("tilesets"); it != doc.end()) {
            if (!it->is_array()) Fail("tilesets", "must be a list");
            for (std::size_t i = 0; i < it->size(); ++i) map.tilesets.push_back(MapTileset((*it)[i], Index("tilesets", i)));
        }
        // Set only once the list is complete, since Instantiated searches it while objects are
        // read. It points into the local `map`, so it may be relied on only while this method
        // runs.
        _tilesets = &map.tilesets;
        const json& layers = Member(doc, "layers", "");
        if (!layers.is_array()) Fail("layers", "must be a list");
        for (std::size_t i = 0; i < layers.size(); ++i) map.layers.push_back(Layer(layers[i], Index("layers", i), 0));
        // A pass of its own over the finished layers; CheckGids goes down into groups by itself,
        // so only the top layers are started here.
        for (std::size_t i = 0; i < map.layers.size(); ++i) CheckGids(map, map.layers[i], Index("layers", i));
        return map;
    }

    // Reads a tileset from the root of its own document, hence the empty path. `firstGid` is not
    // set here: it belongs to the map that uses the tileset, and MapTileset fills it in.
    TiledTileset TilesetFile(const json& doc) {
        _doc = &doc;
        CheckFileType(doc, "tileset");
        TiledTileset tileset = TilesetFields(doc, "");
        // The file's own header fields are written afresh when the tileset is saved.
        for (const char* key : {"version", "tiledversion", "type"}) tileset.extra.erase(key);
        return tileset;
    }

private:
    // Reading a tileset as a map gives: must be "map" (this is a "tileset" file). A type that is
    // present but no text, null included, is refused as well.
    void CheckFileType(const json& doc, const std::string& expected) const {
        auto it = doc.find("type");
        if (it == doc.end()) return;  // files of older editor versions carry no type
        if (!it->is_string() || it->get<std::string>() != expected)
            Fail("type", "must be \"" + expected + "\" (this is " + (it->is_string() ? "a \"" + it->get<std::string>() + "\" file" : "no " + expected + " file") + ")");
    }

    // A field holding null counts as missing, here and in Optional. `at` serves only the error;
    // the reference returned points into `object` and lives no longer than it.
    const json& Member(const json& object, const char* key, const std::string& at) const {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) Fail(Join(at, key), "field is missing");
        return *it;
    }
    // Null pointer for an absent field and for a null one, so callers have a single case to
    // handle.
    const json* Optional(const json& object, const char* key) const {
        auto it = object.find(key);
        return it == object.end() || it->is_null() ? nullptr : &*it;
    }

    // Reads a whole number into an int or fails. The fallback of an optional field is returned as
    // it is, without being compared with `minimum`.
    int Int(const json& object, const char* key, const std::string& at, bool required, int fallback,
            int minimum = std::numeric_limits<int>::min()) const {
        const json* v = required ? &Member(object, key, at) : Optional(object, key);
        if (!v) return fallback;
        // The test is on the stored type, not the value: 3 passes, 3.0 is held as a floating
        // number and is refused.
        if (!v->is_number_integer()) Fail(Join(at, key), "must be a whole number");
        const bool negative = v->is_number_integer() && !v->is_number_unsigned() && v->get<std::int64_t>() < 0;
        // An unsigned number can be too large for std::int64_t and would turn negative when
        // converted. It is cut to 2^40 first, which is still above the largest int, so
        // 18446744073709551615 becomes 1099511627776 and is refused below, not taken for -1. The
        // message prints the number as it stood in the file.
        const std::int64_t value = negative ? v->get<std::int64_t>()
                                            : static_cast<std::int64_t>(std::min<std::uint64_t>(v->get<std::uint64_t>(), std::uint64_t{1} << 40));
        if (value < minimum || value > std::numeric_limits<int>::max())
            Fail(Join(at, key), "value " + v->dump() + " is out of range");
        return static_cast<int>(value);
    }
    // Whole numbers are taken too, so an "x" of 5 reads as 5.0.
    double Double(const json& object, const char* key, const std::string& at, bool required, double fallback) const {
        const json* v = required ? &Member(object, key, at) : Optional(object, key);
        if (!v) return fallback;
        if (!v->is_number()) Fail(Join(at, key), "must be a number");
        const double value = v->get<double>();
        if (!std::isfinite(value)) Fail(Join(at, key), "must be a finite number");
        return value;
    }
    bool Bool(const json& object, const char* key, const std::string& at, bool fallback) const {
        const json* v = Optional(object, key);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(Join(at, key), "must be true or false");
        return v->get<bool>();
    }
    // `required` refuses an absent or null field but not an empty text; callers that need a
    // non-empty one test for that themselves.
    std::string String(const json& object, const char* key, const std::string& at, bool required, std::string fallback = "") const {
        const json* v = required ? &Member(object, key, at) : Optional(object, key);
        if (!v) return fallback;
        if (!v->is_string()) Fail(Join(at, key), "must be a text");
        return v->get<std::string>();
    }
    // Old editor versions wrote the format version as a number.
    std::string VersionText(const json& object, const char* key, std::string fallback) const {
        const json* v = Optional(object, key);
        if (!v) return fallback;
        if (v->is_string()) return v->get<std::string>();
        // A version written as the number 1.2 becomes the text "1.2".
        if (v->is_number()) return v->dump();
        // The bare key is the full path here, because versions are read only from the document's
        // root.
        Fail(key, "must be a text");
    }

    // Collects the fields the model has no member for. Each caller's list has to name the fields
    // it reads: one left out would be kept twice, in its member and in `extra`. When a new field
    // is read, its key goes into the list too.
    static json Extra(const json& object, std::initializer_list<const char*> known) {
        json extra = json::object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool isKnown = false;
            for (const char* k : known) isKnown = isKnown || it.key() == k;
            if (!isKnown) extra[it.key()] = it.value();
        }
        return extra;
    }

    // Checks each property's value against its declared type but stores the value as the JSON it
    // came as. Order is kept, repeated names are not merged, and a missing list gives no
    // properties.
    TiledProperties Properties(const json& object, const std::string& at) const {
        TiledProperties properties;
        const json* list = Optional(object, "properties");
        if (!list) return properties;
        const std::string field = Join(at, "properties");
        if (!list->is_array()) Fail(field, "must be a list");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& entry = (*list)[i];
            const std::string here = Index(field, i);
            if (!entry.is_object()) Fail(here, "must be an object");
            TiledProperty p;
            p.name = String(entry, "name", here, true);
            // A property without a type is a text.
            const std::string typeName = String(entry, "type", here, false, "string");
            if (!TiledProperty::ParseType(typeName, p.type)) Fail(Join(here, "type"), "unknown property type \"" + typeName + "\"");
            p.propertyType = String(entry, "propertytype", here, false);
            const json* value = Optional(entry, "value");
            // Only a class may leave its value out, standing for one with no members set; it then
            // gets an empty object, which the check for classes below accepts.
            if (!value && p.type != TiledPropertyType::Class) Fail(Join(here, "value"), "field is missing");
            p.value = value ? *value : json::object();
            const std::string valueField = Join(here, "value");
            switch (p.type) {
                case TiledPropertyType::String:
                case TiledPropertyType::File:
                    if (!p.value.is_string()) Fail(valueField, "must be a text");
                    break;
                case TiledPropertyType::Color: {
                    // `c` only receives the result of the check; the property keeps its text. An
                    // empty text is let through without being parsed.
                    Color c;
                    if (!p.value.is_string()) Fail(valueField, "must be a colour text");
                    const std::string text = p.value.get<std::string>();
                    if (!text.empty() && !TiledProperty::ParseColor(text, c)) Fail(valueField, "\"" + text + "\" is not a colour #AARRGGBB");
                    break;
                }
                // Called for the checks alone, the result is dropped: 3.5 or 3000000000 throws
                // here, and a good value stays in `p.value` as written. An object reference is
                // checked the same way, being an object's id.
                case TiledPropertyType::Int:
                case TiledPropertyType::Object:
                    (void)Int(entry, "value", here, true, 0);
                    break;
                case TiledPropertyType::Float:
                    (void)Double(entry, "value", here, true, 0);
                    break;
                case TiledPropertyType::Bool:
                    if (!p.value.is_boolean()) Fail(valueField, "must be true or false");
                    break;
                // Only the outer shape is checked; the members may hold values of whatever type.
                case TiledPropertyType::Class:
                    if (!p.value.is_object()) Fail(valueField, "must be an object of members");
                    break;
            }
            properties.items.push_back(std::move(p));
        }
        return properties;
    }

    // The gids of `holder`'s "data" (a layer's or a chunk's), `width` × `height` of them.
    std::vector<std::uint32_t> Data(const json& holder, const TiledLayer& layer, const std::string& at, std::int64_t width,
                                    std::int64_t height) const {
        const std::string field = Join(at, "data");
        // Both sides were read by Int with a minimum of 0, so each is below 2^31 and the product
        // below 2^62, which 64 bits hold.
        const std::uint64_t expected = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
        // Far above any real layer (4096 × 4096 tiles): a bigger one, which a few compressed bytes
        // can claim, would only exhaust memory.
        if (expected > (std::uint64_t{1} << 24)) Fail(field, "the layer's " + std::to_string(expected) + " tiles are too many");
        const json& value = Member(holder, "data", at);
        std::vector<std::uint32_t> data;
        // Encoding and compression come from the layer even when `holder` is a chunk.
        if (layer.encoding == "base64") {
            if (!value.is_string()) Fail(field, "base64 data must be a text");
            // Decode gives its complaint back as a text, empty on success; the path of the field
            // is added here.
            const std::string error = TiledTileData::Decode(value.get<std::string>(), layer.compression, static_cast<std::size_t>(expected), data);
            if (!error.empty()) Fail(field, error);
        } else if (layer.encoding.empty() || layer.encoding == "csv" || layer.encoding == "xml") {
            // These encodings, and none at all, reach this point as a plain list of numbers.
            if (!value.is_array()) Fail(field, "must be a list of tile ids");
            // The count has to match exactly: a layer of 3 by 2 needs 6 entries, empty cells
            // included as 0.
            if (value.size() != expected)
                Fail(field, "holds " + std::to_string(value.size()) + " tiles, the layer needs " + std::to_string(expected));
            data.reserve(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                const json& gid = value[i];
                // Int cannot be used for gids: the flip flags sit in the highest bits, so a
                // flipped tile's gid may exceed the largest int. Negative numbers are not stored
                // as unsigned and fail the first test.
                if (!gid.is_number_unsigned() || gid.get<std::uint64_t>() > 0xFFFFFFFFu)
                    Fail(Index(field, i), "must be a tile id from 0 to 4294967295");
                data.push_back(static_cast<std::uint32_t>(gid.get<std::uint64_t>()));
            }
        } else {
            Fail(Join(at, "encoding"), "unknown encoding \"" + layer.encoding + "\" (csv or base64)");
        }
        return data;
    }

    // Reads the fields shared by all layers, then those of its type, calling itself for the layers
    // of a group. It is not const because reading an object may add a template to `_templates`.
    TiledLayer Layer(const json& object, const std::string& at, int depth) {
        if (!object.is_object()) Fail(at, "must be an object");
        TiledLayer layer;
        const std::string type = String(object, "type", at, true);
        layer.id = Int(object, "id", at, false, 0);
        layer.name = String(object, "name", at, false);
        layer.visible = Bool(object, "visible", at, true);
        layer.opacity = Double(object, "opacity", at, false, 1);
        layer.offsetX = Double(object, "offsetx", at, false, 0);
        layer.offsetY = Double(object, "offsety", at, false, 0);
        layer.x = Int(object, "x", at, false, 0);
        layer.y = Int(object, "y", at, false, 0);
        layer.properties = Properties(object, at);
        if (type == "tilelayer") {
            layer.type = TiledLayerType::Tile;
            layer.width = Int(object, "width", at, true, 0, 0);
            layer.height = Int(object, "height", at, true, 0, 0);
            layer.encoding = String(object, "encoding", at, false);
            layer.compression = String(object, "compression", at, false);
            // Both compression checks stand before the tiles are read, so an infinite layer
            // without chunks, for which Data never runs, is checked as well.
            if (!layer.compression.empty() && layer.encoding != "base64")
                Fail(Join(at, "compression"), "compression \"" + layer.compression + "\" needs the encoding base64");
            if (!TiledTileData::IsCompression(layer.compression))
                Fail(Join(at, "compression"), "unknown compression \"" + layer.compression + "\" (zlib, gzip or zstd)");
            // In an infinite map each chunk brings its own size, and the layer's width and height
            // do not limit it. Such a layer fills `chunks` and leaves `data` untouched; a finite
            // one does the opposite.
            if (_infinite) {
                layer.startX = Int(object, "startx", at, false, 0);
                layer.startY = Int(object, "starty", at, false, 0);
                const json& chunks = Member(object, "chunks", at);
                if (!chunks.is_array()) Fail(Join(at, "chunks"), "must be a list");
                for (std::size_t i = 0; i < chunks.size(); ++i) {
                    const std::string here = Index(Join(at, "chunks"), i);
                    const json& c = chunks[i];
                    if (!c.is_object()) Fail(here, "must be an object");
                    TiledChunk chunk;
                    // Positions have no minimum, since chunks may lie left of the map's origin or
                    // above it; only the sizes must not be negative.
                    chunk.x = Int(c, "x", here, true, 0);
                    chunk.y = Int(c, "y", here, true, 0);
                    chunk.width = Int(c, "width", here, true, 0, 0);
                    chunk.height = Int(c, "height", here, true, 0, 0);
                    chunk.data = Data(c, layer, here, chunk.width, chunk.height);
                    layer.chunks.push_back(std::move(chunk));
                }
            } else {
                // Refused rather than passed over, because the tiles in those chunks would
                // otherwise be lost without a word.
                if (object.contains("chunks")) Fail(Join(at, "chunks"), "chunks belong to infinite maps; this map is not infinite");
                layer.data = Data(object, layer, at, layer.width, layer.height);
            }
            layer.extra = Extra(object, {"type", "id", "name", "visible", "opacity", "offsetx", "offsety", "x", "y", "properties",
                                         "width", "height", "encoding", "compression", "startx", "starty", "chunks", "data"});
        } else if (type == "objectgroup") {
            layer.type = TiledLayerType::Object;
            layer.drawOrder = String(object, "draworder", at, false, "topdown");
            const json& objects = Member(object, "objects", at);
            if (!objects.is_array()) Fail(Join(at, "objects"), "must be a list");
            for (std::size_t i = 0; i < objects.size(); ++i) layer.objects.push_back(Object(objects[i], Index(Join(at, "objects"), i)));
            layer.extra = Extra(object, {"type", "id", "name", "visible", "opacity", "offsetx", "offsety", "x", "y", "properties",
                                         "draworder", "objects"});
        } else if (type == "imagelayer") {
            // Only the image's name is kept; the file is not opened here.
            layer.type = TiledLayerType::Image;
            layer.image = String(object, "image", at, false);
            layer.extra = Extra(object, {"type", "id", "name", "visible", "opacity", "offsetx", "offsety", "x", "y", "properties", "image"});
        } else if (type == "group") {
            layer.type = TiledLayerType::Group;
            if (depth >= MaxGroupDepth) Fail(at, "groups nested deeper than " + std::to_string(MaxGroupDepth));
            const json& layers = Member(object, "layers", at);
            if (!layers.is_array()) Fail(Join(at, "layers"), "must be a list");
            // The path grows with each level, so a field in a nested layer is told as, for
            // example, "layers[1].layers[0].name".
            for (std::size_t i = 0; i < layers.size(); ++i) layer.layers.push_back(Layer(layers[i], Index(Join(at, "layers"), i), depth + 1));
            layer.extra = Extra(object, {"type", "id", "name", "visible", "opacity", "offsetx", "offsety", "x", "y", "properties", "layers"});
        } else {
            Fail(Join(at, "type"), "unknown layer type \"" + type + "\"");
        }
        return layer;
    }

    // Each point needs both coordinates. An empty list is accepted and gives no points.
    std::vector<TiledPoint> Points(const json& list, const std::string& at) const {
        if (!list.is_array()) Fail(at, "must be a list of points");
        std::vector<TiledPoint> points;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string here = Index(at, i);
            if (!list[i].is_object()) Fail(here, "must be a point {x, y}");
            points.push_back({Double(list[i], "x", here, true, 0), Double(list[i], "y", here, true, 0)});
        }
        return points;
    }

    // A template file, read once per reader.
    const json& Template(const std::filesystem::path& file, const std::string& field) {
        // Callers pass a normalised path, so different spellings such as "a/../t.json" and
        // "t.json" share one entry.
        if (auto it = _templates.find(file); it != _templates.end()) return it->second;
        std::string text;
        try {
            text = Files::Read(file, Files::Kind::Map);
        } catch (const Files::ReadError& e) {
            // A template that cannot be read is told against the field in the map that names it,
            // while faults in its contents are told against the template by `inner`.
            Fail(field, e.what());
        }
        Reader inner(file);
        json document = inner.ParseDocument(text, DocumentKind::Template);
        // Set by hand, because neither Map nor TilesetFile, which do this otherwise, runs for a
        // template. Without it the errors of an XML template could not be told as elements.
        inner._doc = &document;
        inner.CheckFileType(document, "template");
        // `contains` has to come first: [] on a changeable JSON object would add a null member for
        // a missing key.
        if (!document.contains("object") || !document["object"].is_object()) inner.Fail("object", "field is missing");
        // The values are dropped; the calls prove that `firstgid` and `source` exist with the
        // right types, which Instantiated relies on when it takes them without checks.
        if (document.contains("tileset")) {
            const json& tileset = document["tileset"];
            if (!tileset.is_object()) inner.Fail("tileset", "must be an object");
            (void)inner.Int(tileset, "firstgid", "tileset", true, 1, 1);
            (void)inner.String(tileset, "source", "tileset", true);
        }
        // The reference handed out stays good while more templates are added, as a std::map does
        // not move its entries. The move empties `document`, which `inner` still points to, so
        // `inner` must not be used after it.
        return _templates.emplace(file, std::move(document)).first->second;
    }

    // The object an instance of a template stands for: the template's fields under the instance's
    // own. `templateObject` gets the template's object, its gid in the map's numbering.
    json Instantiated(const json& instance, const std::string& at, json& templateObject) {
        const json* reference = Optional(instance, "template");
        // Without a template the instance is the whole object, and `templateObject` is left as it
        // was.
        if (!reference) return instance;
        const std::string field = Join(at, "template");
        if (!reference->is_string() || reference->get<std::string>().empty()) Fail(field, "must be the template's file name");
        const std::filesystem::path file = (_path.parent_path() / reference->get<std::string>()).lexically_normal();
        const json& document = Template(file, field);
        // A copy, because the gid is rewritten below and the cached document has to keep the
        // template's own numbering for the next instance.
        json object = document["object"];
        if (const auto gid = object.find("gid"); gid != object.end()) {
            if (!gid->is_number_unsigned() || gid->get<std::uint64_t>() > 0xFFFFFFFFu) Fail(field, "the template's gid must be a tile id");
            const std::uint32_t value = static_cast<std::uint32_t>(gid->get<std::uint64_t>());
            const json* tileset = document.contains("tileset") ? &document["tileset"] : nullptr;
            if (!tileset) Fail(field, "the template's tile object names no tileset");
            // A template names its tileset relative to itself, the map relative to the map. Both
            // are brought to a normal form and compared as paths, without touching the disk:
            // "templates/" with "../sets/t.json" and "maps/" with "../sets/t.json" both become
            // "sets/t.json".
            const std::filesystem::path tilesetFile = (file.parent_path() / (*tileset)["source"].get<std::string>()).lexically_normal();
            // Tilesets embedded in the map have no source and cannot match. When the map lists the
            // same file more than once, the last entry is taken.
            const TiledTileset* inMap = nullptr;
            if (_tilesets)
                for (const TiledTileset& t : *_tilesets)
                    if (!t.source.empty() && (_path.parent_path() / t.source).lexically_normal() == tilesetFile) inMap = &t;
            if (!inMap) Fail(field, "the template's tile comes from the tileset " + tilesetFile.string() + ", which the map does not use");
            // Moves the tile from the template's numbering to the map's. With a template
            // `firstgid` of 1, gid 5 is local tile 4; if the map's tileset starts at 101, the new
            // gid is 105, with the flip flags put back. Signed 64-bit arithmetic lets an id below
            // `firstgid` show up as negative.
            const std::int64_t local = static_cast<std::int64_t>(TiledGid::Id(value)) - (*tileset)["firstgid"].get<std::int64_t>();
            // The upper bound keeps the new id at or below 0x0FFFFFFF, clear of the flag bits
            // joined to it. Whether the tileset has such a tile is left to CheckGids.
            if (local < 0 || local > 0x0FFFFFFF - inMap->firstGid) Fail(field, "the template's gid lies outside its tileset");
            *gid = TiledGid::Flags(value) | static_cast<std::uint32_t>(inMap->firstGid + local);
        }
        // Taken after the gid is renumbered and before the instance's fields are laid over it.
        templateObject = object;
        // A field of the instance replaces the template's whole value; only two property lists are
        // merged. A gid given by the instance is taken unchanged, being in the map's numbering
        // already.
        for (auto it = instance.begin(); it != instance.end(); ++it) {
            if (it.key() != "properties" || !it->is_array() || !object.contains("properties") || !object["properties"].is_array()) {
                object[it.key()] = it.value();
                continue;
            }
            // Properties merge by name: the instance's replace the template's.
            json merged = object["properties"];
            // Template properties keep their places and new ones follow: a=1, b=2 under an
            // instance's b=3, c=4 gives a=1, b=3, c=4. Entries that are no objects are carried
            // along, and Properties refuses them later.
            for (const json& p : *it) {
                bool replaced = false;
                for (json& q : merged)
                    if (q.is_object() && p.is_object() && q.value("name", json()) == p.value("name", json())) {
                        q = p;
                        replaced = true;
                    }
                if (!replaced) merged.push_back(p);
            }
            object["properties"] = std::move(merged);
        }
        return object;
    }

    TiledMapObject Object(const json& instance, const std::string& at) {
        if (!instance.is_object()) Fail(at, "must be an object");
        TiledMapObject o;
        // Fields are read from the merged object from here on, but errors name the instance's
        // place in the map, even for a value that came from the template.
        const json object = Instantiated(instance, at, o.templateObject);
        o.id = Int(object, "id", at, false, 0);
        o.name = String(object, "name", at, false);
        // The object's class is "type" in most editor versions and "class" in a few.
        o.type = object.contains("type") ? String(object, "type", at, false) : String(object, "class", at, false);
        // Required of the merged object, so the position may come from the instance or the
        // template.
        o.x = Double(object, "x", at, true, 0);
        o.y = Double(object, "y", at, true, 0);
        o.width = Double(object, "width", at, false, 0);
        o.height = Double(object, "height", at, false, 0);
        o.rotation = Double(object, "rotation", at, false, 0);
        o.visible = Bool(object, "visible", at, true);
        o.point = Bool(object, "point", at, false);
        o.ellipse = Bool(object, "ellipse", at, false);
        if (const json* p = Optional(object, "polygon")) o.polygon = Points(*p, Join(at, "polygon"));
        if (const json* p = Optional(object, "polyline")) o.polyline = Points(*p, Join(at, "polyline"));
        if (const json* g = Optional(object, "gid")) {
            if (!g->is_number_unsigned() || g->get<std::uint64_t>() > 0xFFFFFFFFu) Fail(Join(at, "gid"), "must be a tile id from 0 to 4294967295");
            o.gid = static_cast<std::uint32_t>(g->get<std::uint64_t>());
        }
        o.properties = Properties(object, at);
        // "template" is left out of the list on purpose of keeping it: an instance's reference to
        // its template ends up in `extra`.
        o.extra = Extra(object, {"id", "name", "type", "class", "x", "y", "width", "height", "rotation", "visible", "point", "ellipse",
                                 "polygon", "polyline", "gid", "properties"});
        return o;
    }

    // An entry either names a tileset file or holds the tileset itself. With a file, only
    // `firstgid` and `source` are used from the entry, and the rest comes from the file.
    TiledTileset MapTileset(const json& object, const std::string& at) {
        if (!object.is_object()) Fail(at, "must be an object");
        const int firstGid = Int(object, "firstgid", at, true, 1, 1);
        if (const json* source = Optional(object, "source")) {
            if (!source->is_string() || source->get<std::string>().empty()) Fail(Join(at, "source"), "must be the tileset's file name");
            const std::string name = source->get<std::string>();
            const std::filesystem::path file = _path.parent_path() / name;
            std::string text;
            try {
                text = Files::Read(file, Files::Kind::Map);
            } catch (const Files::ReadError& e) {
                // A file that cannot be read is the map's error, told at its `source` field;
                // errors inside the file are told by `inner` with the file's own name.
                Fail(Join(at, "source"), e.what());
            }
            Reader inner(file);
            const json document = inner.ParseDocument(text, DocumentKind::Tileset);
            TiledTileset tileset = inner.TilesetFile(document);
            tileset.firstGid = firstGid;
            // Kept as written, relative to the map, because Instantiated resolves it against the
            // map's folder again.
            tileset.source = name;
            return tileset;
        }
        TiledTileset tileset = TilesetFields(object, at);
        tileset.firstGid = firstGid;
        // TilesetFields does not know this key and has put it in `extra`; it is held in `firstGid`
        // already.
        tileset.extra.erase("firstgid");
        return tileset;
    }

    // Serves both a tileset file, with an empty path, and a tileset embedded in a map. The caller
    // deals with `firstGid`, `source` and the header fields of a file.
    TiledTileset TilesetFields(const json& object, const std::string& at) const {
        TiledTileset t;
        t.name = String(object, "name", at, true);
        t.tileWidth = Int(object, "tilewidth", at, true, 0, 1);
        t.tileHeight = Int(object, "tileheight", at, true, 0, 1);
        t.tileCount = Int(object, "tilecount", at, true, 0, 0);
        t.image = String(object, "image", at, false);
        // Needed only when the tileset has one common image, so the image has to be read first.
        // Without it, the tile entries may each name their own.
        t.columns = Int(object, "columns", at, !t.image.empty(), 0, 0);
        t.margin = Int(object, "margin", at, false, 0, 0);
        t.spacing = Int(object, "spacing", at, false, 0, 0);
        if (!t.image.empty()) {
            t.imageWidth = Int(object, "imagewidth", at, true, 0, 0);
            t.imageHeight = Int(object, "imageheight", at, true, 0, 0);
            t.transparentColor = String(object, "transparentcolor", at, false);
            // Only receives the result of the check; the tileset keeps the colour as text.
            Color key;
            if (!t.transparentColor.empty() && !TiledProperty::ParseColor(t.transparentColor, key))
                Fail(Join(at, "transparentcolor"), "\"" + t.transparentColor + "\" is not a colour #rrggbb");
            // Tiles are laid out on the image in rows of `columns`, so a tileset with tiles needs
            // at least one; an empty tileset may have 0.
            if (t.tileCount > 0 && t.columns == 0) Fail(Join(at, "columns"), "a tileset cut from an image needs at least one column");
        }
        t.properties = Properties(object, at);
        if (const json* tiles = Optional(object, "tiles")) {
            if (!tiles->is_array()) Fail(Join(at, "tiles"), "must be a list");
            for (std::size_t i = 0; i < tiles->size(); ++i) {
                const std::string here = Index(Join(at, "tiles"), i);
                const json& entry = (*tiles)[i];
                if (!entry.is_object()) Fail(here, "must be an object");
                TiledTile tile;
                // The id is local to the tileset, counted from 0, and not a gid of the map.
                // Entries are kept in the file's order and need not be sorted.
                tile.id = Int(entry, "id", here, true, 0, 0);
                tile.type = entry.contains("type") ? String(entry, "type", here, false) : String(entry, "class", here, false);
                tile.image = String(entry, "image", here, false);
                // The editor leaves the size out when it could not open the image; the image gives it.
                tile.imageWidth = Int(entry, "imagewidth", here, false, 0, 0);
                tile.imageHeight = Int(entry, "imageheight", here, false, 0, 0);
                tile.properties = Properties(entry, here);
                tile.extra = Extra(entry, {"id", "type", "class", "image", "imagewidth", "imageheight", "properties"});
                t.tiles.push_back(std::move(tile));
            }
        }
        t.extra = Extra(object, {"name", "tilewidth", "tileheight", "tilecount", "image", "columns", "margin", "spacing", "imagewidth",
                                 "imageheight", "transparentcolor", "properties", "tiles", "source"});
        return t;
    }

    // Fails unless the gid, freed of its flags, names a tile of one of the map's tilesets. Id 0
    // means no tile and passes.
    void CheckGid(const TiledMap& map, std::uint32_t gid, const std::string& at) const {
        const std::uint32_t id = TiledGid::Id(gid);
        if (id == 0) return;
        const TiledTileset* tileset = map.TilesetFor(id);
        // The tileset found may end before the id, so the local id is tested as well: with a
        // `firstGid` of 101, id 105 asks for local tile 4.
        if (!tileset || !tileset->HasTile(static_cast<int>(id - static_cast<std::uint32_t>(tileset->firstGid))))
            Fail(at, "tile id " + std::to_string(id) + " belongs to no tileset of the map");
    }

    // Needs no look at the layer's type: the lists a type does not use are empty, so their loops
    // do nothing.
    void CheckGids(const TiledMap& map, const TiledLayer& layer, const std::string& at) const {
        // Testing for 0 here spares empty cells the building of their path text, which is made
        // before CheckGid is called.
        for (std::size_t i = 0; i < layer.data.size(); ++i)
            if (layer.data[i] != 0) CheckGid(map, layer.data[i], Index(Join(at, "data"), i));
        for (std::size_t c = 0; c < layer.chunks.size(); ++c)
            for (std::size_t i = 0; i < layer.chunks[c].data.size(); ++i)
                if (layer.chunks[c].data[i] != 0) CheckGid(map, layer.chunks[c].data[i], Index(Join(Index(Join(at, "chunks"), c), "data"), i));
        for (std::size_t i = 0; i < layer.objects.size(); ++i)
            if (layer.objects[i].gid != 0) CheckGid(map, layer.objects[i].gid, Join(Index(Join(at, "objects"), i), "gid"));
        // The nesting of groups was bounded when the document was read, so this recursion is
        // bounded too.
        for (std::size_t i = 0; i < layer.layers.size(); ++i) CheckGids(map, layer.layers[i], Index(Join(at, "layers"), i));
    }

    // Names of tilesets and templates are resolved against this path's folder.
    std::filesystem::path _path;
    std::string _file;
    // Set by Map before its layers; it stays false in readers of tilesets and templates, which
    // read no layers.
    bool _infinite = false;
    bool _xml = false;
    const json* _doc = nullptr;                           // the document being read, for errors
    const std::vector<TiledTileset>* _tilesets = nullptr;  // the map's, once read
    std::map<std::filesystem::path, json> _templates;     // template files read, by path
};
}  // namespace

namespace TiledMapReader {
// The text has been read by the caller; `path` helps to tell XML from JSON, names the file in
// errors and is the base for the files the map refers to. The result holds copies, so text and
// document may go afterwards.
TiledMap ReadMap(std::string_view text, const std::filesystem::path& path) {
    Reader reader(path);
    const json document = reader.ParseDocument(text, DocumentKind::Map);
    return reader.Map(document);
}

// Reads a tileset on its own, with no map around it, so `firstGid` keeps its default. Its images
// are named in the result but not opened.
TiledTileset ReadTilesetFile(std::string_view text, const std::filesystem::path& path) {
    Reader reader(path);
    const json document = reader.ParseDocument(text, DocumentKind::Tileset);
    return reader.TilesetFile(document);
}
}  // namespace TiledMapReader

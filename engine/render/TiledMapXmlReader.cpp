/*
 * Turns the text of an XML map, tileset or template file into a document with the field names of
 * the editor's JSON format. Each of the three document functions builds a Converter, which parses
 * the text, checks the root element and walks the tree, moving attributes and child elements to
 * their JSON places. Elements without a JSON field are kept as text, and input that cannot be
 * converted throws a TiledMapError naming the file and, where known, the element. ElementPath goes
 * the other way: it takes the path of a field in a converted document and names the XML element or
 * attribute it came from.
 */
#include "engine/render/TiledMapXmlReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <vector>

#include "engine/render/TiledMapError.h"

using nlohmann::json;

namespace {
// Groups in groups and classes in classes; far above what the editor's own files hold, and low
// enough that the recursive walk below cannot exhaust the stack.
constexpr int MaxDepth = 32;

// The field that keeps an <image>'s other attributes (a name no attribute can have).
constexpr const char* ImageAttributes = "image attributes";

// The field that keeps the unknown elements of this name.
std::string KeptKey(const std::string& element) { return "<" + element + ">"; }

bool Among(std::string_view name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// Attributes that hold flags ("1"/"0") or texts however they look; the others read as numbers
// when they are numbers.
bool IsFlagAttribute(std::string_view name) {
    // A name listed here becomes a JSON bool or an error in Converter::Attribute, so code such as
    // Map can read "infinite" as a bool without checking its type.
    return Among(name, {"infinite", "visible", "locked", "wrap", "bold", "italic", "underline", "strikeout", "kerning", "repeatx",
                        "repeaty", "hflip", "vflip", "rotate", "preferuntransformed"});
}
bool IsTextAttribute(std::string_view name) {
    // These stay strings even when they look like numbers: a layer named "12" keeps a text name,
    // and version "1.10" does not turn into 1.1. Code that reads "trans" or "wangid" as a string
    // relies on their being in this list.
    return Among(name, {"name", "class", "type", "orientation", "renderorder", "version", "tiledversion", "backgroundcolor", "tintcolor",
                        "color", "source", "template", "draworder", "encoding", "compression", "staggeraxis", "staggerindex",
                        "objectalignment", "tilerendersize", "fillmode", "fontfamily", "halign", "valign", "format", "target", "trans",
                        "points", "wangid", "value", "propertytype", "image"});
}

// An element as a designer finds it in the file: by its name, else its id (objects by their id,
// which is unique), chunks by their place.
std::string Describe(const pugi::xml_node& node) {
    // The result looks like <layer name="Ground">, or <chunk x="16" y="0"> for a chunk.
    std::string out = "<" + std::string(node.name());
    // Returns whether the attribute exists, so the chain of conditions below stops at the first
    // key the element has.
    auto put = [&](const char* key) {
        const pugi::xml_attribute a = node.attribute(key);
        if (a) out += " " + std::string(key) + "=\"" + a.value() + "\"";
        return static_cast<bool>(a);
    };
    if (std::string_view(node.name()) == "chunk") {
        put("x");
        put("y");
    } else if (std::string_view(node.name()) == "object") {
        put("id");
    } else if (!put("name") && !put("id")) {
        put("firstgid");
    }
    return out + ">";
}

// Where a node is: its element and the elements around it that a designer can search for.
std::string Where(const pugi::xml_node& node) {
    // Collected from the node outwards, then joined in reverse, so the text reads from the outside
    // in: <layer name="Ground"> <data>. The loop ends at the document node, which is no element.
    std::vector<std::string> parts;
    for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent()) parts.push_back(Describe(n));
    // The root element is the file itself; it is named only when nothing else is.
    if (parts.size() > 1) parts.pop_back();
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : " ") + *it;
    return out;
}

// Takes the whole text or nothing: "12px", " 12" and "+12" are refused, as is a value beyond 64
// bits. Text with a minus sign is stored as a signed number, other text as unsigned, which is what
// the tile id checks test with is_number_unsigned. On failure `out` is left as it was.
bool ParseInteger(std::string_view text, json& out) {
    if (text.empty()) return false;
    if (text[0] == '-') {
        std::int64_t v = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (error != std::errc() || end != text.data() + text.size()) return false;
        out = v;
        return true;
    }
    std::uint64_t v = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

// Whole numbers are tried first so that "16" stays an integer and does not become 16.0; "16.5" and
// "1e3" become doubles. An integer too large for 64 bits also ends up as a double.
bool ParseNumber(std::string_view text, json& out) {
    if (ParseInteger(text, out)) return true;
    if (text.empty()) return false;
    double v = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars accepts "inf" and "nan", which JSON has no number for, so they are refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Converts one document. Root comes first, because the nodes it returns point into _document and
// are valid only while this object lives; the JSON built from them holds its own copies of the
// texts.
class Converter {
public:
    explicit Converter(std::string file) : _file(std::move(file)) {}

    // Checks the root element's name as well as the syntax, so a tileset opened as a map is
    // reported as such instead of being converted to a map without layers.
    pugi::xml_node Root(std::string_view text, const char* expected) {
        const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result)
            throw TiledMapError(_file, "", std::string("not a valid XML file (") + result.description() + " at byte " +
                                               std::to_string(result.offset) + ")");
        const pugi::xml_node root = _document.document_element();
        if (std::string_view(root.name()) != expected)
            throw TiledMapError(_file, "", "the file holds a <" + std::string(root.name()) + ">, not a <" + expected + ">");
        return root;
    }

    json Map(const pugi::xml_node& node) {
        json out = Attributes(node);
        out["type"] = "map";
        // Has to be set before the children are walked: TileData reads it to choose between one
        // block of tiles and chunks.
        _infinite = out.value("infinite", false);
        // Each list keeps the order of the file. Both are written to the document even when they
        // are empty.
        json tilesets = json::array(), layers = json::array();
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            if (name == "properties") PutProperties(out, child);
            else if (name == "editorsettings") out["editorsettings"] = EditorSettings(child);
            else if (name == "tileset") tilesets.push_back(Tileset(child));
            else if (IsLayer(name)) layers.push_back(Layer(child, 0));
            else Keep(out, child);
        }
        out["tilesets"] = std::move(tilesets);
        out["layers"] = std::move(layers);
        return out;
    }

    // Serves both a tileset file's root and a <tileset> inside a map, which may hold the tiles
    // itself or only refer to a file through "source".
    json Tileset(const pugi::xml_node& node) {
        json out = Attributes(node);
        json tiles = json::array();
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            if (name == "image") Image(child, out);
            else if (name == "tileoffset" || name == "grid" || name == "transformations") out[std::string(name)] = Attributes(child);
            else if (name == "properties") PutProperties(out, child);
            else if (name == "tile") tiles.push_back(Tile(child));
            else if (name == "wangsets") out["wangsets"] = Wangsets(child);
            else Keep(out, child);
        }
        if (!tiles.empty()) out["tiles"] = std::move(tiles);
        // A reference to another file has no tiles of its own to count, so nothing is derived for
        // it.
        if (out.contains("source")) return out;
        // Old editor versions wrote neither the tile count nor the columns: the image gives them.
        if (!out.contains("tilecount") && out.contains("imagewidth") && out.contains("imageheight")) {
            const std::int64_t tw = IntegerOr(out, "tilewidth", 0), th = IntegerOr(out, "tileheight", 0);
            const std::int64_t spacing = IntegerOr(out, "spacing", 0), margin = IntegerOr(out, "margin", 0);
            const std::int64_t iw = IntegerOr(out, "imagewidth", 0), ih = IntegerOr(out, "imageheight", 0);
            // A tile size of zero or less never reaches the divisions below.
            if (tw > 0 && th > 0 && spacing >= 0 && margin >= 0 && iw < (1 << 20) && ih < (1 << 20)) {
                // n tiles take n * tw + (n - 1) * spacing plus both margins; solved for n, that
                // adds one spacing to the width. For an image 100 wide with margin 1, spacing 2
                // and tiles of 16: (100 - 2 + 2) / 18 = 5, the part tile at the edge being
                // dropped. A margin larger than the image gives 0 instead of a negative count.
                const std::int64_t columns = std::max<std::int64_t>(0, (iw - 2 * margin + spacing) / (tw + spacing));
                const std::int64_t rows = std::max<std::int64_t>(0, (ih - 2 * margin + spacing) / (th + spacing));
                out["tilecount"] = columns * rows;
                if (!out.contains("columns")) out["columns"] = columns;
            }
        } else if (!out.contains("tilecount") && out.contains("image")) {
            Fail(node, "gives neither its tile count nor the size of its image; open the tileset in the editor and save it again");
        } else if (!out.contains("tilecount")) {
            // Without an image for the whole tileset, the <tile> elements are the tiles, so their
            // number is the count.
            out["tilecount"] = out.contains("tiles") ? out["tiles"].size() : 0;
        }
        return out;
    }

    // Only the attributes of the template's <tileset> are taken, as it is a reference. The object
    // is converted without a default position, and a template without one is an error.
    json Template(const pugi::xml_node& node) {
        json out = {{"type", "template"}};
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            if (name == "tileset") out["tileset"] = Attributes(child);
            else if (name == "object") out["object"] = Object(child, false);
            else Keep(out, child);
        }
        if (!out.contains("object")) throw TiledMapError(_file, "<template>", "holds no <object>");
        return out;
    }

private:
    static bool IsLayer(std::string_view name) { return Among(name, {"layer", "objectgroup", "imagelayer", "group"}); }

    // The fallback also stands in for a field that is present but no whole number, such as text or
    // 16.5.
    static std::int64_t IntegerOr(const json& object, const char* key, std::int64_t fallback) {
        auto it = object.find(key);
        return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
    }

    // Being noreturn lets callers use it as the last step of a branch that would otherwise have to
    // return a value.
    [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& message) const { throw TiledMapError(_file, Where(node), message); }

    // Gives the attribute its JSON type by its name first and its look second. A flag with an
    // unexpected text is an error, while text in any other attribute that does not parse as a
    // number is simply kept as a string.
    json Attribute(const pugi::xml_node& node, const pugi::xml_attribute& a) const {
        const std::string_view name = a.name(), text = a.value();
        if (IsFlagAttribute(name)) {
            if (text == "1" || text == "true") return true;
            if (text == "0" || text == "false") return false;
            Fail(node, "attribute \"" + std::string(name) + "\" must be 1 or 0, not \"" + std::string(text) + "\"");
        }
        json number;
        if (!IsTextAttribute(name) && ParseNumber(text, number)) return number;
        return std::string(text);
    }

    // If an element repeats an attribute, the last one wins.
    json Attributes(const pugi::xml_node& node) const {
        json out = json::object();
        for (const pugi::xml_attribute& a : node.attributes()) out[a.name()] = Attribute(node, a);
        return out;
    }

    // An element the JSON format has no field for, kept as its text under "<name>": no XML
    // attribute can have that name.
    static void Keep(json& out, const pugi::xml_node& node) {
        // Printed raw, without added indentation or line breaks.
        std::ostringstream text;
        node.print(text, "", pugi::format_raw);
        json& list = out[KeptKey(node.name())];
        // The first element of a name finds a null here, made by operator[], and turns it into a
        // list; later ones are appended in file order.
        if (!list.is_array()) list = json::array();
        list.push_back(text.str());
    }

    // Spreads an <image> over its owner, which may be a tileset, a single tile or an image layer:
    // width becomes "imagewidth" and trans="ff00ff" becomes "transparentcolor" "#ff00ff".
    // Attributes without a JSON field go into one object under ImageAttributes. ElementPath holds
    // the reverse of these names, so change both together.
    void Image(const pugi::xml_node& node, json& out) const {
        const json image = Attributes(node);
        for (auto it = image.begin(); it != image.end(); ++it) {
            const std::string& key = it.key();
            if (key == "source") out["image"] = it.value();
            else if (key == "width") out["imagewidth"] = it.value();
            else if (key == "height") out["imageheight"] = it.value();
            else if (key == "trans") out["transparentcolor"] = std::string("#").append(it.value().get<std::string>());
            else out[ImageAttributes][key] = it.value();
        }
        if (!out.contains("image")) Fail(node, "names no image file (attribute \"source\")");
        // An image with a source may still carry child elements; they are refused, not dropped
        // silently.
        for (const pugi::xml_node& child : node.children())
            if (child.type() == pugi::node_element) Fail(child, "images embedded in the file cannot be read; save the image as a file");
    }

    // Each child element becomes a field named after it, holding the child's attributes.
    json EditorSettings(const pugi::xml_node& node) const {
        json out = json::object();
        for (const pugi::xml_node& child : node.children())
            if (child.type() == pugi::node_element) out[child.name()] = Attributes(child);
        return out;
    }

    // A tile's <objectgroup> goes through Layer, so it gets the same fields as an object layer of
    // the map, including "type" and "objects". Its depth starts at 0, as it is not inside any
    // group.
    json Tile(const pugi::xml_node& node) {
        json out = Attributes(node);
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            if (name == "properties") PutProperties(out, child);
            else if (name == "image") Image(child, out);
            else if (name == "objectgroup") out["objectgroup"] = Layer(child, 0);
            else if (name == "animation") {
                json frames = json::array();
                for (const pugi::xml_node& frame : child.children("frame")) frames.push_back(Attributes(frame));
                out["animation"] = std::move(frames);
            } else Keep(out, child);
        }
        return out;
    }

    // Gathers the sets into one list, where each set has its "colors" and "wangtiles" even when
    // they are empty.
    json Wangsets(const pugi::xml_node& node) {
        json sets = json::array();
        for (const pugi::xml_node& set : node.children("wangset")) {
            json out = Attributes(set);
            json colors = json::array(), tiles = json::array();
            for (const pugi::xml_node& child : set.children()) {
                if (child.type() != pugi::node_element) continue;
                const std::string_view name = child.name();
                if (name == "properties") PutProperties(out, child);
                else if (name == "wangcolor") {
                    json color = Attributes(child);
                    if (pugi::xml_node p = child.child("properties")) PutProperties(color, p);
                    colors.push_back(std::move(color));
                } else if (name == "wangtile") {
                    json tile = Attributes(child);
                    if (tile.contains("wangid")) {
                        json ids = json::array();
                        // The attribute is still a string here, even for a single number, because
                        // IsTextAttribute lists it. "0,1,0,2" becomes the list [0, 1, 0, 2]; an
                        // item with a space in it fails, as ParseInteger allows none.
                        std::stringstream list(tile.value("wangid", ""));
                        for (std::string item; std::getline(list, item, ',');) {
                            json id;
                            if (!ParseInteger(item, id)) Fail(child, "attribute \"wangid\" must be a list of numbers");
                            ids.push_back(id);
                        }
                        tile["wangid"] = std::move(ids);
                    }
                    tiles.push_back(std::move(tile));
                } else Keep(out, child);
            }
            out["colors"] = std::move(colors);
            out["wangtiles"] = std::move(tiles);
            sets.push_back(std::move(out));
        }
        return sets;
    }

    // Gives the value the JSON type that the property's declared type asks for. Types not named
    // here are kept as text.
    json PropertyValue(const pugi::xml_node& node, const std::string& type, int depth) {
        const pugi::xml_attribute valueAttribute = node.attribute("value");
        // The value may stand in the attribute or, when there is none, as the text of the element.
        const std::string text = valueAttribute ? valueAttribute.value() : node.text().get();
        json value;
        if (type == "int" || type == "object") {
            // An empty value counts as 0, here and for floats; other text that is no number is an
            // error.
            if (!ParseInteger(text.empty() ? "0" : text, value)) Fail(node, "value \"" + text + "\" is not a whole number");
        } else if (type == "float") {
            if (!ParseNumber(text.empty() ? "0" : text, value)) Fail(node, "value \"" + text + "\" is not a number");
        } else if (type == "bool") {
            if (text != "true" && text != "false" && text != "1" && text != "0") Fail(node, "value \"" + text + "\" must be true or false");
            value = text == "true" || text == "1";
        } else if (type == "class") {
            value = json::object();
            if (pugi::xml_node members = node.child("properties")) {
                // The outermost class has depth 0, so 32 levels with members are accepted and a
                // 33rd fails. A class without a <properties> element does not recurse and stays an
                // empty object.
                if (depth >= MaxDepth) Fail(node, "classes nested deeper than " + std::to_string(MaxDepth));
                // Members become plain fields of name and value; their declared types are used for
                // the conversion but not stored. Of two members with one name, the later replaces
                // the earlier.
                for (const json& member : Properties(members, depth + 1)) value[member["name"].get<std::string>()] = member["value"];
            }
        } else {
            value = text;
        }
        return value;
    }

    // Calls PropertyValue, which calls back here for the members of a class; `depth` counts those
    // rounds.
    json Properties(const pugi::xml_node& node, int depth) {
        json list = json::array();
        for (const pugi::xml_node& p : node.children()) {
            if (p.type() != pugi::node_element) continue;
            if (std::string_view(p.name()) != "property") Fail(p, "a <properties> element holds only <property> elements");
            json entry = json::object();
            // Copied as strings without guessing numbers, so reading "type" and "name" as strings
            // below and in PropertyValue cannot meet another JSON type. The value is left for
            // PropertyValue, which needs the type to convert it.
            for (const pugi::xml_attribute& a : p.attributes())
                if (std::string_view(a.name()) != "value") entry[a.name()] = std::string(a.value());
            // Has to be checked before the entry is returned, as PropertyValue uses each member's
            // name as a field name.
            if (!p.attribute("name")) Fail(p, "has no attribute \"name\"");
            // A property without a type is a string, and the type is then written out so that
            // every entry has one.
            const std::string type = entry.value("type", "string");
            entry["type"] = type;
            entry["value"] = PropertyValue(p, type, depth);
            list.push_back(std::move(entry));
        }
        return list;
    }

    // An empty list is left out, as the writers leave it out.
    void PutProperties(json& out, const pugi::xml_node& node) {
        json list = Properties(node, 0);
        if (!list.empty()) out["properties"] = std::move(list);
    }

    // "0,0 16,-8.5" becomes two points, {x: 0, y: 0} and {x: 16, y: -8.5}. Any whitespace
    // separates points, but none may stand around the comma; an empty list gives an empty array.
    json Points(const pugi::xml_node& node) const {
        json points = json::array();
        std::stringstream list(node.attribute("points").value());
        for (std::string pair; list >> pair;) {
            const std::size_t comma = pair.find(',');
            json x, y;
            if (comma == std::string::npos || !ParseNumber(std::string_view(pair).substr(0, comma), x) ||
                !ParseNumber(std::string_view(pair).substr(comma + 1), y))
                Fail(node, "point \"" + pair + "\" is not \"x,y\"");
            points.push_back({{"x", x}, {"y", y}});
        }
        return points;
    }

    // `placed` tells an object on a layer from the object of a template. The shapes <ellipse> and
    // <point> become flags, while <polygon> and <polyline> become lists of points.
    json Object(const pugi::xml_node& node, bool placed) {
        json out = Attributes(node);
        // Objects on a layer always have a place; a template's object gets it from its instance.
        if (placed) {
            if (!out.contains("x")) out["x"] = 0;
            if (!out.contains("y")) out["y"] = 0;
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            if (name == "properties") PutProperties(out, child);
            else if (name == "ellipse" || name == "point") out[std::string(name)] = true;
            else if (name == "polygon" || name == "polyline") out[std::string(name)] = Points(child);
            else if (name == "text") {
                json text = Attributes(child);
                // The element's content joins its attributes in one object, under the same name as
                // the object itself.
                text["text"] = child.text().get();
                out["text"] = std::move(text);
            } else Keep(out, child);
        }
        return out;
    }

    // CSV text, Base64 text (left as text for the reader) or <tile> elements, into `out`.
    void DataInto(const pugi::xml_node& node, const std::string& encoding, const std::string& compression, json& out) const {
        // `node` is the <data> element or one of its chunks, but the encoding and compression
        // passed in are those of <data> in both cases.
        if (encoding == "csv") {
            json gids = json::array();
            std::stringstream list(node.text().get());
            std::size_t index = 0;
            for (std::string item; std::getline(list, item, ','); ++index) {
                const std::size_t first = item.find_first_not_of(" \t\r\n");
                // A blank item is fine only at the very end: "1,2," followed by a line break gives
                // two tiles, while "1,,2" fails at tile 2. Data that is blank throughout gives an
                // empty list.
                if (first == std::string::npos) {
                    if (list.eof()) break;  // a trailing comma
                    Fail(node, "tile " + std::to_string(index + 1) + " of the CSV data is empty");
                }
                const std::string trimmed = item.substr(first, item.find_last_not_of(" \t\r\n") - first + 1);
                json gid;
                // Tile ids have to fit 32 bits. Negative numbers are caught by the unsigned test,
                // since ParseInteger stores them as signed.
                if (!ParseInteger(trimmed, gid) || !gid.is_number_unsigned() || gid.get<std::uint64_t>() > 0xFFFFFFFFu)
                    Fail(node, "tile " + std::to_string(index + 1) + " of the CSV data, \"" + trimmed + "\", is not a tile id from 0 to 4294967295");
                gids.push_back(gid);
            }
            out["data"] = std::move(gids);
        } else if (encoding == "base64") {
            out["data"] = node.text().get();
            if (!compression.empty()) out["compression"] = compression;
        } else if (encoding.empty()) {
            json gids = json::array();
            for (const pugi::xml_node& tile : node.children("tile")) {
                // A <tile> without a gid is an empty cell and still takes its place in the list,
                // so the tiles after it do not shift.
                json gid = std::uint64_t{0};
                if (const pugi::xml_attribute a = tile.attribute("gid");
                    a && (!ParseInteger(a.value(), gid) || !gid.is_number_unsigned() || gid.get<std::uint64_t>() > 0xFFFFFFFFu))
                    Fail(tile, "attribute \"gid\" must be a tile id from 0 to 4294967295");
                gids.push_back(gid);
            }
            out["data"] = std::move(gids);
        } else {
            Fail(node, "unknown encoding \"" + encoding + "\" (csv or base64)");
        }
    }

    // Fills the layer itself, because the JSON format keeps encoding, compression and tiles as
    // fields of the layer and has no <data> object.
    void TileData(const pugi::xml_node& node, json& layer) const {
        const std::string encoding = node.attribute("encoding").value();
        const std::string compression = node.attribute("compression").value();
        if (!compression.empty() && encoding != "base64") Fail(node, "compression \"" + compression + "\" needs the encoding base64");
        // Plain <tile> elements have no encoding in the file; "xml" marks them so that they can be
        // told from CSV.
        layer["encoding"] = encoding.empty() ? "xml" : encoding;
        if (!_infinite) {
            DataInto(node, encoding, compression, layer);
            return;
        }
        json chunks = json::array();
        for (const pugi::xml_node& c : node.children("chunk")) {
            json chunk = Attributes(c);
            DataInto(c, encoding, compression, chunk);
            // DataInto notes the compression on whatever it fills, here the chunk. It belongs to
            // the whole layer, so it is moved up and removed from the chunk.
            if (chunk.contains("compression")) layer["compression"] = chunk["compression"];
            chunk.erase("compression");
            chunks.push_back(std::move(chunk));
        }
        layer["chunks"] = std::move(chunks);
    }

    // Converts any of the four kinds of layer, calling itself for the children of a group. A child
    // that does not belong to the layer's kind, such as an <object> in a tile layer, is kept as
    // text like an unknown element.
    json Layer(const pugi::xml_node& node, int depth) {
        json out = Attributes(node);
        const std::string_view tag = node.name();
        // The element's name decides the type, replacing any "type" attribute; only <layer> has
        // another name in JSON, "tilelayer".
        out["type"] = tag == "layer" ? "tilelayer" : tag;
        // Created before the children are read, so an object layer without objects still has its
        // list; the same holds for the layers of a group.
        if (tag == "objectgroup") out["objects"] = json::array();
        if (tag == "group") {
            out["layers"] = json::array();
            // Groups at depth 0 to 31 pass, and one at depth 32 fails before its children are
            // looked at.
            if (depth >= MaxDepth) Fail(node, "groups nested deeper than " + std::to_string(MaxDepth));
        }
        bool hasData = false;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            if (name == "properties") PutProperties(out, child);
            else if (tag == "layer" && name == "data") {
                TileData(child, out);
                hasData = true;
            } else if (tag == "objectgroup" && name == "object") out["objects"].push_back(Object(child, true));
            else if (tag == "imagelayer" && name == "image") Image(child, out);
            else if (tag == "group" && IsLayer(name)) out["layers"].push_back(Layer(child, depth + 1));
            else Keep(out, child);
        }
        if (tag == "layer" && !hasData) Fail(node, "has no <data>");
        return out;
    }

    std::string _file;
    pugi::xml_document _document;
    // Set by Map and read by TileData. It stays false for tilesets and templates.
    bool _infinite = false;
};

// The element a member of a converted document came from, for ElementPath.
std::string ElementOf(const std::string& key, const json& item, std::size_t index) {
    // Gives an empty text for a missing attribute, so the element is then named without it.
    // Numbers are written as they stand in JSON.
    auto attribute = [&](const char* name) {
        auto it = item.find(name);
        if (it == item.end()) return std::string();
        return std::string(" ") + name + "=\"" + (it->is_string() ? it->get<std::string>() : it->dump()) + "\"";
    };
    if (key == "layers") {
        const std::string type = item.value("type", "layer");
        // Undoes the renaming done by Converter::Layer, and prefers the name to the id.
        return "<" + (type == "tilelayer" ? std::string("layer") : type) + (item.contains("name") ? attribute("name") : attribute("id")) + ">";
    }
    if (key == "tilesets") return "<tileset" + attribute("firstgid") + ">";
    if (key == "objects") return "<object" + attribute("id") + ">";
    if (key == "tiles") return "<tile" + attribute("id") + ">";
    if (key == "chunks") return "<chunk" + attribute("x") + attribute("y") + ">";
    if (key == "properties") return "<property" + attribute("name") + ">";
    // Indexes count from 0, but tiles and points are reported from 1, as in the messages of the
    // Converter.
    if (key == "data") return "tile " + std::to_string(index + 1);
    if (key == "polygon" || key == "polyline") return "<" + key + "> point " + std::to_string(index + 1);
    return "<" + key + "> " + std::to_string(index + 1);
}
}  // namespace

namespace TiledMapXmlReader {
bool LooksLikeXml(std::string_view text) {
    // Looks only at the first character that is not blank, and calls itself once more after a byte
    // order mark. Text that is empty or blank gives false; whether the XML is well formed is found
    // out in Converter::Root.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // A UTF-8 byte order mark may come first.
    if (first != std::string_view::npos && text.substr(first, 3) == "\xEF\xBB\xBF") return LooksLikeXml(text.substr(first + 3));
    return first != std::string_view::npos && text[first] == '<';
}

json MapDocument(std::string_view text, const std::string& file) {
    Converter converter(file);
    return converter.Map(converter.Root(text, "map"));
}

json TilesetDocument(std::string_view text, const std::string& file) {
    Converter converter(file);
    return converter.Tileset(converter.Root(text, "tileset"));
}

json TemplateDocument(std::string_view text, const std::string& file) {
    Converter converter(file);
    return converter.Template(converter.Root(text, "template"));
}

// Walks the document along the path while collecting the XML names. "layers[0].objects[3].x" gives
// <objectgroup name="Enemies"> <object id="12"> attribute "x", if those are the layer's name and
// the object's id.
std::string ElementPath(const json& document, const std::string& field) {
    if (field.empty()) return field;
    std::vector<std::string> parts;
    const json* node = &document;
    std::stringstream tokens(field);
    for (std::string token; std::getline(tokens, token, '.');) {
        std::string key = token;
        std::optional<std::size_t> index;
        if (const std::size_t open = token.find('['); open != std::string::npos) {
            key = token.substr(0, open);
            index = std::strtoul(token.c_str() + open + 1, nullptr, 10);
        }
        // Becomes null when the path leaves the document; the remaining steps are then still named
        // by their keys alone.
        const json* child = node && node->is_object() && node->contains(key) ? &(*node)[key] : nullptr;
        if (index && child && child->is_array() && *index < child->size()) {
            // Tiles lie inside <data>, which has no object of its own in JSON, so it is added:
            // "data[5]" gives <data> tile 6.
            if (key == "data") parts.push_back("<data>");
            parts.push_back(ElementOf(key, (*child)[*index], *index));
            // An index that is out of range does not get here; the step then falls through to the
            // branches for plain keys, where a list adds nothing to the text.
            node = &(*child)[*index];
        } else if (key == "data" || key == "encoding" || key == "compression") {
            // These fields sit on the layer or chunk in JSON but belong to <data> in the file.
            // Nothing below them can be looked up, so the walk drops its node.
            parts.push_back(key == "data" ? "<data>" : "<data> attribute \"" + key + "\"");
            node = nullptr;
        } else if (key == "image" || key == "imagewidth" || key == "imageheight" || key == "transparentcolor") {
            // The reverse of the renaming in Converter::Image.
            const char* attribute = key == "image" ? "source" : key == "imagewidth" ? "width" : key == "imageheight" ? "height" : "trans";
            parts.push_back(std::string("<image> attribute \"") + attribute + "\"");
            node = nullptr;
        } else if (key == "properties" || key == "objects" || key == "layers" || key == "tiles" || key == "chunks" || key == "tilesets") {
            node = child;  // the list itself is no element of its own in XML
        } else {
            parts.push_back("attribute \"" + key + "\"");
            node = child;
        }
    }
    // A field of the root element itself is named with it.
    std::string out = !parts.empty() && parts.front().rfind("attribute", 0) == 0 ? "<" + document.value("type", std::string("tileset")) + ">" : "";
    for (const std::string& part : parts) out += (out.empty() ? "" : " ") + part;
    return out;
}
}  // namespace TiledMapXmlReader

/*
 * Builds the XML text of a map or tileset from its JSON document by way of a pugixml tree. Both
 * entry points start a document with its declaration and root element, then walk the JSON from the
 * outside in: plain fields become attributes, while nested objects and arrays become child
 * elements. Layers recurse through groups, and a tile's collision shapes go through the same layer
 * code. Defaults are erased from local copies, so the caller's document stays as it was. The order
 * of calls within one element is the order of its children in the file, with the kept elements
 * last.
 */
#include "engine/render/TiledMapXmlWriter.h"

#include <pugixml.hpp>

#include <initializer_list>
#include <sstream>

using nlohmann::json;

namespace {
// The comparison is of characters, not pointers, because a string_view stands on the left. The
// lists are a handful of names, so a linear search is enough.
bool Among(std::string_view name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// Flags become "1" and "0", the form of XML attributes; PutValue spells the flags of custom
// properties itself. Numbers go through dump(), so 32 gives "32" and 0.5 gives "0.5". A null would
// come out as "null", so PutAttributes filters nulls before it calls this.
std::string Text(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    return value.dump();
}

// Elements kept as text from an XML file are fields named "<element>".
bool IsKeptElement(const std::string& key) { return key.size() > 2 && key.front() == '<' && key.back() == '>'; }

// The fields of an <image> element in its holder's document.
constexpr const char* ImageAttributes = "image attributes";
bool IsImageField(const std::string& key) { return Among(key, {"image", "imagewidth", "imageheight", "transparentcolor"}); }
// An empty file name counts as no image. PutAttributes and PutImage both ask this function, so
// they agree on which of them writes the size and colour fields.
bool HasImage(const json& object) {
    auto it = object.find("image");
    return it != object.end() && it->is_string() && !it->get<std::string>().empty();
}

// Writes `order` first (the editor's order), then every other plain field not in `skip` (nor,
// when `skip` names "image" and there is an image, the fields its <image> element writes).
void PutAttributes(pugi::xml_node node, const json& object, std::initializer_list<const char*> order,
                   std::initializer_list<const char*> skip) {
    // This pass does not look at `skip`, so a name put in both lists would be written. Missing
    // fields, nulls and nested values are passed over.
    for (const char* key : order)
        if (auto it = object.find(key); it != object.end() && !it->is_structured() && !it->is_null())
            node.append_attribute(key).set_value(Text(*it).c_str());
    // An image layer lists just "image" in `skip`. With an image, its imagewidth is left to
    // PutImage, which writes it as the width of the <image> element; without one, imagewidth stays
    // an attribute of the layer and is not lost.
    const bool imageElsewhere = Among("image", skip) && HasImage(object);
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        // The remaining fields come in the key order of the JSON object, which nlohmann::json
        // sorts by name, so the same document gives the same text each time. Nested values are
        // left to the callers, which write the ones they know as child elements.
        if (it->is_structured() || it->is_null() || IsKeptElement(key) || Among(key, order) || Among(key, skip) ||
            (imageElsewhere && IsImageField(key)))
            continue;
        node.append_attribute(key.c_str()).set_value(Text(*it).c_str());
    }
}

// Leaves out a field that holds the value the reader assumes when it is missing.
void Drop(json& object, const char* key, const json& fallback) {
    // JSON equality compares numbers across integer and floating types, so a rotation of 0.0
    // matches the fallback 0 and is dropped. A flag does not equal a number, so a `visible` stored
    // as 1 would stay.
    if (auto it = object.find(key); it != object.end() && *it == fallback) object.erase(it);
}

// Elements kept as text from an XML file.
void PutKept(pugi::xml_node node, const json& object) {
    // Each such field is an array of texts, one for each element of that name, so repeated
    // elements come back in their order.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!IsKeptElement(it.key()) || !it->is_array()) continue;
        for (const json& text : *it) {
            if (!text.is_string()) continue;
            // Every text is parsed in a document of its own. append_copy makes a deep copy inside
            // the target document, so the fragment may be destroyed at the end of the pass. A text
            // that does not parse or has no root element adds nothing.
            pugi::xml_document fragment;
            if (fragment.load_string(text.get<std::string>().c_str()) && fragment.document_element())
                node.append_copy(fragment.document_element());
        }
    }
}

// The type of a class member, which the JSON form holds only as its value.
const char* MemberType(const json& value) {
    // The integer test has to come before the general number test, which is also true for
    // integers: 3 gives "int" and 3.0 gives "float". Whatever matches no test, such as null or an
    // array, is called a string.
    if (value.is_boolean()) return "bool";
    if (value.is_number_integer()) return "int";
    if (value.is_number()) return "float";
    if (value.is_object()) return "class";
    return "string";
}

// Writes the value into a <property> element that already has its name and type. A class value
// becomes a nested <properties> list and calls this again for its members, to whatever depth the
// classes are nested.
void PutValue(pugi::xml_node property, const std::string& type, const json& value) {
    if (type == "class") {
        // A class value with no members set gets no empty <properties> child.
        if (!value.is_object() || value.empty()) return;
        pugi::xml_node members = property.append_child("properties");
        for (auto it = value.begin(); it != value.end(); ++it) {
            pugi::xml_node member = members.append_child("property");
            member.append_attribute("name").set_value(it.key().c_str());
            const std::string memberType = MemberType(*it);
            // A property without a type attribute is a string in this format, so that type is left
            // unsaid; PutProperties does the same for top-level properties.
            if (memberType != "string") member.append_attribute("type").set_value(memberType.c_str());
            PutValue(member, memberType, *it);
        }
        return;
    }
    // Custom properties spell flags as words, unlike the "1" and "0" that Text gives for
    // attributes.
    const std::string text = value.is_boolean() ? (value.get<bool>() ? "true" : "false") : Text(value);
    // Texts of several lines are the element's content, as the editor writes them.
    if (text.find('\n') != std::string::npos) property.append_child(pugi::node_pcdata).set_value(text.c_str());
    else property.append_attribute("value").set_value(text.c_str());
}

// Adds no <properties> element when the list is missing or empty. Each entry has to be a JSON
// object, as value() throws for anything else.
void PutProperties(pugi::xml_node node, const json& object) {
    auto it = object.find("properties");
    if (it == object.end() || !it->is_array() || it->empty()) return;
    pugi::xml_node list = node.append_child("properties");
    for (const json& p : *it) {
        pugi::xml_node property = list.append_child("property");
        property.append_attribute("name").set_value(p.value("name", "").c_str());
        const std::string type = p.value("type", "string");
        if (type != "string") property.append_attribute("type").set_value(type.c_str());
        if (p.contains("propertytype")) property.append_attribute("propertytype").set_value(Text(p["propertytype"]).c_str());
        // A property with no value is written as an empty string, so the element still has its
        // value attribute.
        PutValue(property, type, p.value("value", json("")));
    }
}

void PutImage(pugi::xml_node node, const json& object) {
    if (!HasImage(object)) return;
    auto it = object.find("image");
    pugi::xml_node image = node.append_child("image");
    image.append_attribute("source").set_value(it->get<std::string>().c_str());
    if (auto trans = object.find("transparentcolor"); trans != object.end() && trans->is_string()) {
        // The colour is written without its leading '#': "#ff00ff" becomes "ff00ff". When there is
        // no '#', rfind gives npos, which is not 0, and the whole text is used.
        const std::string colour = trans->get<std::string>();
        image.append_attribute("trans").set_value(colour.substr(colour.rfind('#') == 0 ? 1 : 0).c_str());
    }
    if (object.contains("imagewidth")) image.append_attribute("width").set_value(Text(object["imagewidth"]).c_str());
    if (object.contains("imageheight")) image.append_attribute("height").set_value(Text(object["imageheight"]).c_str());
    // Further attributes of the <image> element lie in a nested object under a key with a space in
    // it. No XML attribute can have such a name, so the key cannot clash with a field read from a
    // file.
    if (auto others = object.find(ImageAttributes); others != object.end() && others->is_object()) PutAttributes(image, *others, {}, {});
}

// Breaks the line after each `width` values and leaves out the comma after the last one: six
// values 1 to 6 with width 3 give "1,2,3," and "4,5,6" on two lines. A width of 0 puts them all on
// one line.
std::string Csv(const json& data, std::size_t width) {
    std::string text = "\n";
    for (std::size_t i = 0; i < data.size(); ++i) {
        text += Text(data[i]);
        if (i + 1 < data.size()) text += (width > 0 && (i + 1) % width == 0) ? ",\n" : ",";
    }
    return text + "\n";
}

// `holder` is a tile layer or one chunk of it, and its own width sets the CSV rows. It must have a
// `data` field, because operator[] on a const document cannot add a missing one. Text data is
// already encoded and is written as it stands, without being unpacked or compressed again.
void PutData(pugi::xml_node node, const json& holder, const std::string& encoding) {
    const json& data = holder["data"];
    const std::size_t width = holder.value("width", 0u);
    if (encoding == "xml") {
        for (const json& gid : data) node.append_child("tile").append_attribute("gid").set_value(Text(gid).c_str());
    } else if (data.is_string()) {
        // The line breaks and blanks around the text do no harm to Base64, whose decoder in
        // TiledTileData skips whitespace.
        node.append_child(pugi::node_pcdata).set_value(("\n   " + data.get<std::string>() + "\n  ").c_str());
    } else {
        node.append_child(pugi::node_pcdata).set_value(Csv(data, width).c_str());
    }
}

// `kept`: the layer is a field kept as read (a tile's collision shapes), whose defaults stay as written.
void PutLayer(pugi::xml_node parent, const json& in, bool kept = false);

void PutObject(pugi::xml_node parent, const json& in, bool kept) {
    // Works on a copy, because dropping the defaults erases fields.
    json o = in;
    if (!kept) {
        for (const char* key : {"name", "type", "class"}) Drop(o, key, "");
        for (const char* key : {"width", "height", "rotation"}) Drop(o, key, 0);
        Drop(o, "visible", true);
    }
    pugi::xml_node node = parent.append_child("object");
    // `point` and `ellipse` are flags in JSON but empty child elements in XML, so they are kept
    // out of the attributes and added below.
    PutAttributes(node, o, {"id", "template", "name", "type", "class", "gid", "x", "y", "width", "height", "rotation", "visible"},
                  {"point", "ellipse"});
    PutProperties(node, o);
    if (o.value("ellipse", false)) node.append_child("ellipse");
    if (o.value("point", false)) node.append_child("point");
    for (const char* shape : {"polygon", "polyline"}) {
        auto it = o.find(shape);
        if (it == o.end() || !it->is_array()) continue;
        std::string points;
        // Points are pairs joined by commas and separated by blanks: (0, 0) and (16, 8) become
        // "0,0 16,8". A missing coordinate counts as 0.
        for (const json& p : *it) {
            if (!points.empty()) points += ' ';
            points += Text(p.value("x", json(0)));
            points += ',';
            points += Text(p.value("y", json(0)));
        }
        node.append_child(shape).append_attribute("points").set_value(points.c_str());
    }
    if (auto it = o.find("text"); it != o.end() && it->is_object()) {
        pugi::xml_node text = node.append_child("text");
        // The `text` field inside the text object is the wording itself. It is skipped as an
        // attribute because it becomes the element's content.
        PutAttributes(text, *it, {"fontfamily", "pixelsize", "wrap", "color", "bold", "italic", "underline", "strikeout", "kerning", "halign", "valign"},
                      {"text"});
        text.append_child(pugi::node_pcdata).set_value(it->value("text", "").c_str());
    }
    PutKept(node, o);
}

// Writes one layer of any type, with its children. `kept` is handed down to objects and nested
// layers, so one choice about defaults holds for the whole subtree.
void PutLayer(pugi::xml_node parent, const json& in, bool kept) {
    json layer = in;
    const std::string type = layer.value("type", "tilelayer");
    if (!kept) {
        Drop(layer, "visible", true);
        Drop(layer, "opacity", 1);
        for (const char* key : {"x", "y", "offsetx", "offsety", "startx", "starty"}) Drop(layer, key, 0);
        Drop(layer, "draworder", "topdown");
    }
    // The JSON type doubles as the element name, except that "tilelayer" is called <layer>.
    pugi::xml_node node = parent.append_child(type == "tilelayer" ? "layer" : type.c_str());
    const auto order = {"id",        "name",    "class",   "x",         "y",         "width",  "height",   "color",    "opacity",
                        "visible",   "tintcolor", "offsetx", "offsety", "parallaxx", "parallaxy", "locked", "draworder"};
    // Only a tile layer keeps its data's encoding and compression on the <data> element; any
    // other layer that carries such attributes keeps them as its own.
    if (type == "imagelayer") PutAttributes(node, layer, order, {"type", "image"});
    else if (type == "tilelayer") PutAttributes(node, layer, order, {"type", "data", "encoding", "compression"});
    else PutAttributes(node, layer, order, {"type"});
    PutProperties(node, layer);
    if (type == "tilelayer") {
        pugi::xml_node data = node.append_child("data");
        const std::string encoding = layer.value("encoding", "csv");
        // Data written as <tile> elements has no encoding attribute; its absence is what marks
        // that form.
        if (encoding != "xml") data.append_attribute("encoding").set_value(encoding.c_str());
        if (layer.contains("compression")) data.append_attribute("compression").set_value(Text(layer["compression"]).c_str());
        // A layer in chunks has its tiles in pieces, each with a position and size. They share the
        // encoding named on <data>, and a `data` field on the layer itself is not written as well.
        if (auto chunks = layer.find("chunks"); chunks != layer.end() && chunks->is_array()) {
            for (const json& c : *chunks) {
                pugi::xml_node chunk = data.append_child("chunk");
                PutAttributes(chunk, c, {"x", "y", "width", "height"}, {"data"});
                PutData(chunk, c, encoding);
            }
        } else if (layer.contains("data")) {
            PutData(data, layer, encoding);
        }
    } else if (type == "objectgroup") {
        for (const json& o : layer.value("objects", json::array())) PutObject(node, o, kept);
    } else if (type == "imagelayer") {
        PutImage(node, layer);
    } else if (type == "group") {
        for (const json& child : layer.value("layers", json::array())) PutLayer(node, child, kept);
    }
    PutKept(node, layer);
}

// Serves both for a tileset inside a map and for the root of a tileset file. The caller creates
// the element, so the two differ just in where `node` sits.
void PutTileset(pugi::xml_node node, const json& t) {
    PutAttributes(node, t,
                  {"version", "tiledversion", "firstgid", "source", "name", "class", "tilewidth", "tileheight", "spacing", "margin", "tilecount",
                   "columns", "objectalignment", "tilerendersize", "fillmode"},
                  {"type", "image", "imagewidth", "imageheight", "transparentcolor"});
    // A tileset with a source is a reference to another file: its attributes, such as firstgid,
    // are written, and none of its tiles or other children.
    if (t.contains("source")) return;
    // One order list covers both elements, since names that an object lacks are passed over: x and
    // y belong to the offset, the rest to the grid.
    for (const char* key : {"tileoffset", "grid"})
        if (auto it = t.find(key); it != t.end() && it->is_object()) PutAttributes(node.append_child(key), *it, {"x", "y", "orientation", "width", "height"}, {});
    PutProperties(node, t);
    PutImage(node, t);
    for (const json& tile : t.value("tiles", json::array())) {
        pugi::xml_node element = node.append_child("tile");
        PutAttributes(element, tile, {"id", "type", "class", "probability"}, {"image", "imagewidth", "imageheight", "transparentcolor"});
        PutProperties(element, tile);
        PutImage(element, tile);
        // Passes `kept` as true, so a collision shape that was read with rotation 0 written out
        // has it written out again.
        if (auto group = tile.find("objectgroup"); group != tile.end() && group->is_object()) PutLayer(element, *group, true);
        if (auto frames = tile.find("animation"); frames != tile.end() && frames->is_array()) {
            pugi::xml_node animation = element.append_child("animation");
            for (const json& frame : *frames) PutAttributes(animation.append_child("frame"), frame, {"tileid", "duration"}, {});
        }
        PutKept(element, tile);
    }
    if (auto sets = t.find("wangsets"); sets != t.end() && sets->is_array()) {
        pugi::xml_node list = node.append_child("wangsets");
        for (const json& set : *sets) {
            pugi::xml_node element = list.append_child("wangset");
            PutAttributes(element, set, {"name", "class", "type", "tile"}, {});
            PutProperties(element, set);
            for (const json& colour : set.value("colors", json::array())) {
                pugi::xml_node c = element.append_child("wangcolor");
                PutAttributes(c, colour, {"name", "class", "color", "tile", "probability"}, {});
                PutProperties(c, colour);
            }
            // The loop takes each tile by value because `wangid` is changed from an array into
            // text. Left as an array it would be skipped by PutAttributes as a nested value. For
            // example [0,1,0,2] becomes "0,1,0,2".
            for (json tile : set.value("wangtiles", json::array())) {
                if (auto wangid = tile.find("wangid"); wangid != tile.end() && wangid->is_array()) {
                    std::string ids;
                    for (const json& id : *wangid) {
                        if (!ids.empty()) ids += ',';
                        ids += Text(id);
                    }
                    *wangid = ids;
                }
                PutAttributes(element.append_child("wangtile"), tile, {"tileid", "wangid"}, {});
            }
            PutKept(element, set);
        }
    }
    if (auto it = t.find("transformations"); it != t.end() && it->is_object())
        PutAttributes(node.append_child("transformations"), *it, {"hflip", "vflip", "rotate", "preferuntransformed"}, {});
    PutKept(node, t);
}

// Indents by one blank for each level. pugixml adds no declaration of its own, because Declared
// has already put one in the tree.
std::string Print(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, " ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

// Adds the declaration before the root, as XML demands that it come first. The node returned is a
// handle into `document` and is valid as long as the document lives.
pugi::xml_node Declared(pugi::xml_document& document, const char* root) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    return document.append_child(root);
}
}  // namespace

namespace TiledMapXmlWriter {
std::string Map(const json& in) {
    // The copy exists for the Drop call; the level -1 stands for the compression library's
    // default.
    json map = in;
    Drop(map, "compressionlevel", -1);
    pugi::xml_document document;
    pugi::xml_node node = Declared(document, "map");
    PutAttributes(node, map,
                  {"version", "tiledversion", "class", "orientation", "renderorder", "compressionlevel", "width", "height", "tilewidth",
                   "tileheight", "hexsidelength", "staggeraxis", "staggerindex", "parallaxoriginx", "parallaxoriginy", "backgroundcolor",
                   "infinite", "nextlayerid", "nextobjectid"},
                  {"type"});
    if (auto it = map.find("editorsettings"); it != map.end() && it->is_object()) {
        pugi::xml_node settings = node.append_child("editorsettings");
        // Each setting that is an object becomes an element named after its key, with its fields
        // as attributes. Other kinds of value are left out.
        for (auto s = it->begin(); s != it->end(); ++s)
            if (s->is_object()) PutAttributes(settings.append_child(s.key().c_str()), *s, {}, {});
    }
    PutProperties(node, map);
    // Tilesets come before the layers, so that the gids in the layers refer to tilesets already
    // declared above them.
    for (const json& t : map.value("tilesets", json::array())) PutTileset(node.append_child("tileset"), t);
    for (const json& layer : map.value("layers", json::array())) PutLayer(node, layer);
    PutKept(node, map);
    return Print(document);
}

std::string Tileset(const json& document) {
    pugi::xml_document xml;
    // Needs no copy of the document, because PutTileset drops no defaults at this level.
    PutTileset(Declared(xml, "tileset"), document);
    return Print(xml);
}
}  // namespace TiledMapXmlWriter

#pragma once
// The map editor's XML files (`.tmx` maps, `.tsx` tilesets, `.tx` templates) turned into the
// documents of its JSON format, which TiledMapReader then checks and reads: the two formats hold
// the same fields, so there is one reader of their meaning. The conversion itself checks only
// what is particular to XML (well-formed text, the root element, attribute values that must be
// numbers or flags, CSV and tile-element layer data); errors name the file and the element.
//
// Elements the JSON format has no field for are kept as their XML text under "<element>" (a
// name no attribute can have), so that writing the map as XML again puts them back.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace TiledMapXmlReader {
// Whether the text is an XML document (its first character other than blanks is '<').
bool LooksLikeXml(std::string_view text);

// `file` names the file in errors. Each throws TiledMapError for text that is not the document asked.
nlohmann::json MapDocument(std::string_view text, const std::string& file);
nlohmann::json TilesetDocument(std::string_view text, const std::string& file);
nlohmann::json TemplateDocument(std::string_view text, const std::string& file);

// A field of a converted document told as the elements of the XML file it came from:
// `layers[1].data[7]` becomes `<layer name="Top"> <data> tile 8`.
std::string ElementPath(const nlohmann::json& document, const std::string& field);
}  // namespace TiledMapXmlReader

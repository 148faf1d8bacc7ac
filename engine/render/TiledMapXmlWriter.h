#pragma once
// Writing a map or tileset document (as TiledMapWriter builds it, in the JSON format's fields) as
// the editor's XML file: `.tmx` and `.tsx`. Attributes that hold their default are left out, as
// the editor leaves them out; fields kept from an XML file ("<element>") are put back as the
// elements they were.

#include <nlohmann/json.hpp>

#include <string>

namespace TiledMapXmlWriter {
std::string Map(const nlohmann::json& document);
std::string Tileset(const nlohmann::json& document);
}  // namespace TiledMapXmlWriter

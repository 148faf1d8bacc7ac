#pragma once
// Writing the TiledMap model as the map editor writes its files. The documents are the fields of
// the JSON format (keys in alphabetical order, optional fields only when they differ from the
// editor's defaults); MapText and TilesetText write them as JSON in a readable layout (tile data
// in rows of the layer's width) or, for `.tmx` and `.tsx` names, as XML.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "engine/render/TiledMap.h"

namespace TiledMapWriter {
// The map's document. File references the map holds are rewritten to be relative to
// `targetFolder` (the folder the map will be saved in) when it differs from the map's own folder.
// `forXml` keeps the tile-element encoding of old XML files, which JSON has no name for.
nlohmann::json MapDocument(const TiledMap& map, const std::filesystem::path& targetFolder, bool forXml = false);
// A tileset file's document (`.tsj`).
nlohmann::json TilesetDocument(const TiledTileset& tileset);
// The text of a document, indented, with arrays of numbers kept on few lines.
std::string Format(const nlohmann::json& document);
// The file text of a map saved as `file` (its name gives the format, its folder the references).
std::string MapText(const TiledMap& map, const std::filesystem::path& file);
std::string TilesetText(const TiledTileset& tileset, const std::filesystem::path& file);
}  // namespace TiledMapWriter

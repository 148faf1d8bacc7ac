#pragma once
// Writing the TiledMap model as the map editor writes its JSON files: the same fields, keys in
// alphabetical order, optional fields only when they differ from the editor's defaults, and a
// readable layout (tile data in rows of the layer's width).

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "engine/render/TiledMap.h"

namespace TiledMapWriter {
// The map's document. File references the map holds are rewritten to be relative to
// `targetFolder` (the folder the map will be saved in) when it differs from the map's own folder.
nlohmann::json MapDocument(const TiledMap& map, const std::filesystem::path& targetFolder);
// A tileset file's document (`.tsj`).
nlohmann::json TilesetDocument(const TiledTileset& tileset);
// The text of a document, indented, with arrays of numbers kept on few lines.
std::string Format(const nlohmann::json& document);
}  // namespace TiledMapWriter

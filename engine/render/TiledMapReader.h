#pragma once
// Reading map and tileset files (XML or JSON) into the TiledMap model, checking every field on
// the way: a value of the wrong kind, a missing field, data that does not fill its layer (CSV,
// Base64, compressed with zlib, gzip or zstd) or a gid that belongs to no tileset throws
// TiledMapError naming the file and the field (the element, in an XML file). External tilesets
// and object templates are read through Files::Read, relative to the file that names them.

#include <filesystem>
#include <string_view>

#include "engine/render/TiledMap.h"

namespace TiledMapReader {
// `path` names the file in errors; external tilesets are read relative to its folder. The text
// is XML when `path` ends in .tmx (or the text starts with '<'), else JSON.
TiledMap ReadMap(std::string_view text, const std::filesystem::path& path);
// A tileset file on its own (`.tsx` or `.tsj`).
TiledTileset ReadTilesetFile(std::string_view text, const std::filesystem::path& path);
}  // namespace TiledMapReader

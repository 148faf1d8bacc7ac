#pragma once
// Reading map and tileset files into the TiledMap model, checking every field on the way: a
// value of the wrong kind, a missing field, data that does not fill its layer or a gid that
// belongs to no tileset throws TiledMapError naming the file and the field.

#include <filesystem>
#include <string_view>

#include "engine/render/TiledMap.h"

namespace TiledMapReader {
// `path` names the file in errors; external tilesets are read relative to its folder.
TiledMap ReadMap(std::string_view text, const std::filesystem::path& path);
// A tileset file on its own (`.tsj`).
TiledTileset ReadTilesetFile(std::string_view text, const std::filesystem::path& path);
}  // namespace TiledMapReader

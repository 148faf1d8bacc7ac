// Fuzz target: the XML map and tileset readers must turn any bytes into a map (or tileset) or a
// clean error, and whatever they read must be written as XML and read back unchanged.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/render/TiledMap.h"
#include "engine/render/TiledMapError.h"
#include "engine/render/TiledMapReader.h"
#include "engine/render/TiledMapWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // No such folder: external tilesets and templates fail cleanly instead of reading the disk.
    const std::string folder = "/nonexistent-fuzz-folder/";
    try {
        const TiledMap map = TiledMap::Parse(text, folder + "map.tmx");
        const TiledMap again = TiledMap::Parse(map.Serialize(), folder + "map.tmx");
        if (!(again == map)) throw std::logic_error("round trip changed the map");
    } catch (const TiledMapError&) {
        // A rejected file is the expected outcome for most inputs.
    }
    try {
        const TiledTileset tileset = TiledMapReader::ReadTilesetFile(text, folder + "tiles.tsx");
        const std::string saved = TiledMapWriter::TilesetText(tileset, folder + "tiles.tsx");
        if (!(TiledMapReader::ReadTilesetFile(saved, folder + "tiles.tsx") == tileset)) throw std::logic_error("round trip changed the tileset");
    } catch (const TiledMapError&) {
    }
    return 0;
}

// Fuzz target: the map reader must turn any bytes into a map or a clean error, and whatever it
// reads must be written and read back unchanged.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/render/TiledMap.h"
#include "engine/render/TiledMapError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // No such folder: external tilesets fail cleanly instead of reading the disk.
    const std::string path = "/nonexistent-fuzz-folder/map.tmj";
    try {
        const TiledMap map = TiledMap::Parse(text, path);
        const TiledMap again = TiledMap::Parse(map.Serialize(), path);
        if (!(again == map)) throw std::logic_error("round trip changed the map");
    } catch (const TiledMapError&) {
        // A rejected file is the expected outcome for most inputs.
    }
    return 0;
}

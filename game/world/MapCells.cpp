#include "game/world/MapCells.h"

#include <cstddef>
#include <string>
#include <vector>

namespace MapCells {

void ForEachTile(const TiledMap& map, const TiledLayer& layer, const std::function<void(Vector2Int, std::uint32_t)>& visit) {
    if (layer.type != TiledLayerType::Tile) return;
    // A map put together in code may hold less data than its size says.
    for (int row = 0; row < layer.height && layer.chunks.empty(); ++row)
        for (int column = 0; column < layer.width; ++column) {
            const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(layer.width) + static_cast<std::size_t>(column);
            if (index < layer.data.size() && layer.data[index] != 0) visit(CellOf(map, column, row), layer.data[index]);
        }
    for (const TiledChunk& chunk : layer.chunks)
        for (int row = 0; row < chunk.height; ++row)
            for (int column = 0; column < chunk.width; ++column) {
                const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(chunk.width) + static_cast<std::size_t>(column);
                if (index < chunk.data.size() && chunk.data[index] != 0)
                    visit(CellOf(map, chunk.x + column, chunk.y + row), chunk.data[index]);
            }
}

namespace {
template <class Layers, class Out>
void Collect(Layers& layers, std::string_view tilemap, std::vector<Out*>& out) {
    for (auto& layer : layers) {
        if (layer.type == TiledLayerType::Tile) {
            const TiledProperty* shared = layer.properties.Find("tilemap");
            const bool named = shared && shared->value.is_string() ? shared->value.get<std::string>() == tilemap : layer.name == tilemap;
            if (named) out.push_back(&layer);
        }
        Collect(layer.layers, tilemap, out);
    }
}
}  // namespace

std::vector<const TiledLayer*> LayersOf(const TiledMap& map, std::string_view tilemap) {
    std::vector<const TiledLayer*> out;
    Collect(map.layers, tilemap, out);
    return out;
}

std::vector<TiledLayer*> LayersOf(TiledMap& map, std::string_view tilemap) {
    std::vector<TiledLayer*> out;
    Collect(map.layers, tilemap, out);
    return out;
}

}  // namespace MapCells

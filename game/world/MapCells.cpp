/*
 * Finds the tile layers that make up a named tile map and walks their tiles as world cells. The
 * layer pointers it returns point into the map, which must outlive them.
 */
#include "game/world/MapCells.h"

#include <cstddef>
#include <string>
#include <vector>

namespace MapCells {

void ForEachTile(const TiledMap& map, const TiledLayer& layer, const std::function<void(Vector2Int, std::uint32_t)>& visit) {
    if (layer.type != TiledLayerType::Tile) return;
    layer.ForEachTile([&](int tileX, int tileY, std::uint32_t gid) { visit(CellOf(map, tileX, tileY), gid); });
}

namespace {
// A template, so that one walk serves both the const map and the editable one.
template <class Layers, class Out>
void Collect(Layers& layers, std::string_view tilemap, std::vector<Out*>& out) {
    for (auto& layer : layers) {
        if (layer.type == TiledLayerType::Tile) {
            const TiledProperty* shared = layer.properties.Find("tilemap");
            // A text property beats the layer's name: a layer named "Walls" with "tilemap" set to
            // "Ground" counts for "Ground" only.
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

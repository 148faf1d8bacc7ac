#pragma once
// The world's cells of a map's tiles, by the rule the level is built with (TiledMapLoader): the
// tile at column c, row r is the cell (c, height - 1 - r), so cells run upward from the map's
// bottom-left tile, for finite maps and for the chunks of infinite ones alike.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TiledMap.h"

namespace MapCells {
inline Vector2Int CellOf(const TiledMap& map, int tileX, int tileY) { return {tileX, map.height - 1 - tileY}; }
inline Vector2Int TileOf(const TiledMap& map, Vector2Int cell) { return {cell.x, map.height - 1 - cell.y}; }
// Calls `visit(cell, gid)` for every painted tile of a tile layer (gid with its flag bits).
void ForEachTile(const TiledMap& map, const TiledLayer& layer, const std::function<void(Vector2Int, std::uint32_t)>& visit);
// The tile layers whose tiles make the level's tile map `tilemap`, in file order (groups' layers
// included): those whose property "tilemap" names it, and those named so without that property.
std::vector<const TiledLayer*> LayersOf(const TiledMap& map, std::string_view tilemap);
std::vector<TiledLayer*> LayersOf(TiledMap& map, std::string_view tilemap);
// The depth a layer's tiles take in their tile map: its property "z", else 0.
inline int DepthOf(const TiledLayer& layer) { return layer.properties.GetInt("z", 0); }
}  // namespace MapCells

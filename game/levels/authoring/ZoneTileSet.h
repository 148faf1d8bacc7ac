#pragma once
// One zone's tile style: the land tile that identifies it and the tiles the level editor puts
// around land of that style. A null tile places nothing (it clears the cell it is put on).

#include <memory>

#include "engine/render/Tilemap.h"

using TilePtr = std::shared_ptr<const Tile>;

struct ZoneTileSet {
    TilePtr groundTile;
    TilePtr waterTile;
    TilePtr halfWaterTile;
    TilePtr poundWater;
    TilePtr leftBorderTile;
    TilePtr rightBorderTile;
    TilePtr topBorderTile;
    TilePtr bottomBorderTile;
    TilePtr bottomLeftBorderTile;
    TilePtr bottomRightBorderTile;
    TilePtr topRightBorderTile;
    TilePtr topLeftBorderTile;
    TilePtr endLeftGroundTile;
    TilePtr endMiddleGroundTile;
    TilePtr endRightGroundTile;
    TilePtr endSingleGroundTile;
};

#pragma once
// The tile sheets: one per zone style, 16 x 16 pixel cells on a grid of eight columns, so that
// the picture doubles as a tileset image for the map editor. Each sheet holds the tiles the level
// authoring tool asks of a zone style (named after its fields: "groundTile", "waterTile", ...,
// "endSingleGroundTile"), then "ground/0".."ground/3" (texture variety for decoration layers),
// "wallTile", "pathTile" and "bridgeTile", then the shore's shallow water over the water cells
// next to land ("shallowLeftTile" ... "shallowBottomTile", by the side the land is on) and the
// zone's ground fading out over a neighbouring zone's cells ("fadeLeftTile" ... from one side,
// "fadeTopLeftTile" ... from two, "fadeCornerTopLeftTile" ... from a corner). The ground's
// variants share one shade and keep their details inside the cell, so they tile in any mix.
//
// Adding a zone style: add a row to TileArt::Styles() with its sheet name, palette and ground
// detail; a new kind of ground detail is a value of GroundDetail plus a case in the ground drawer.

#include <string>
#include <vector>

#include "tools/art/PixelCanvas.h"
#include "tools/art/SheetWriter.h"

enum class GroundDetail { Tufts, Reeds, Leaves, Snow, Cracks, Circuit, Flowers };

struct ZoneStyle {
    std::string sheet;
    GroundDetail detail;
    Rgba ground, groundLight, groundDark, speck;
    Rgba water, waterLight, waterDark;
    Rgba pond;
    Rgba cliff, cliffDark;
    Rgba edge;  // the line drawn where land meets water
    Rgba path, wall, bridge;
};

namespace TileArt {
inline constexpr int TileSize = 16;
inline constexpr int Columns = 8;

// The names a zone style must have, in the authoring tool's order.
const std::vector<std::string>& StyleTileNames();
const std::vector<ZoneStyle>& Styles();
SheetWriter BuildSheet(const ZoneStyle& style);
}  // namespace TileArt

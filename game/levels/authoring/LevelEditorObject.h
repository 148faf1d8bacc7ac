#pragma once
// The level editor: from the painted land layer it generates the water around the land, the
// ponds enclosed by it, the borders on its open sides and the ground faces under its open lower
// edges, each tile in the zone style of the nearest land tile. It works on tile maps (cells
// (x, y, z), y up, z the depth of stacked pieces) and never on the running game.
//
// The operations are the editor's buttons; a button is available while its check holds:
// CheckCutConditions for the water and the land position, CheckBordersConditions for the borders,
// CheckEndLandConditions for the bottom edges. FillMap must run before any fill. A fill that meets
// a land tile whose style is unknown throws LevelStyleError and leaves the layers half done.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Tilemap.h"
#include "game/levels/authoring/ZoneTileSet.h"

class LevelEditorObject {
public:
    bool CheckCutConditions() const { return waterSource && landSource; }
    bool CheckBordersConditions() const { return waterSource && landSource; }
    bool CheckEndLandConditions() const { return endGroundTilemap && endMiddleGroundTile; }

    // Registers every zone style under the name of its ground tile (a later style replaces an
    // earlier one of the same name).
    void FillMap();
    // ResetAll, FillWater, FillBorders, FillBottomLand.
    void FillAll();
    // ResetLandPosition, ClearWater, and the border and bottom-edge layers cleared.
    void ResetAll();
    // FillBorders only.
    void RecreateBordersAndEndLands();
    // Clears the water and the pond layers.
    void ClearWater();
    void ClearBorders();
    void ClearBottomLand();
    // Moves the land so that the lower corner of its bounds is the cell (0, 0).
    void ResetLandPosition();
    // Floods the water from the corner below and left of the land's padded bounds over every cell
    // outside the land connected to it; cells inside the land's bounds left dry get pond water.
    void FillWater();
    // On every land cell, the style's border piece for each side and corner that meets no land,
    // each at its own depth (left 1, right 2, top 3, bottom 4, bottom left 5, bottom right 6,
    // top right 7, top left 8).
    void FillBorders();
    // Under every land cell whose lower neighbour is no land, a ground face at depth 0 and half
    // water at depth 1; faces without a neighbour on one side get that side's end.
    void FillBottomLand();
    // The tile of the land cell nearest to `pos` (the first one found, column by column, among
    // equally near ones); nullptr when there is no land.
    const Tile* GetClosestLandTile(Vector3Int pos) const;
    // The style of the nearest land tile. Throws LevelStyleError when that tile has none, or
    // std::logic_error when there is no land.
    const ZoneTileSet& GetTileSet(Vector3Int pos) const;

    int waterPadding = 1;
    std::vector<Vector3Int> waveAlgoDirs{{1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}, {0, 1, 0}};
    Tilemap* waterSource = nullptr;
    Tilemap* landSource = nullptr;
    Tilemap* endGroundTilemap = nullptr;
    Tilemap* poundWaterTilemap = nullptr;
    Tilemap* borderTilemap = nullptr;
    std::vector<ZoneTileSet> zoneTileSets;
    std::map<std::string, ZoneTileSet> tileSetsMap;

    // Defaults; only waterTile (the seed of the water) and endMiddleGroundTile (in
    // CheckEndLandConditions) are used, every other tile comes from the zone styles.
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

private:
    struct ClosestLand {
        const Tile* tile = nullptr;
        Vector3Int cell{};
    };
    ClosestLand FindClosestLand(Vector3Int pos) const;
    bool IsLand(int x, int y) const { return landSource->HasTile({x, y, 0}); }
};

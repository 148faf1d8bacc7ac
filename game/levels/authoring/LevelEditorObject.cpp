/*
 * Derives a level's generated layers from its painted land, on tile maps it borrows from its
 * owner. The zone styles are first indexed by ground tile name; each fill then clears its own
 * layer, scans the land's bounds and, where it needs a zone tile, takes the style of the nearest
 * land. Water, borders and bottom edges thus depend on the land but not on each other, and the
 * land has to be moved before any of them is filled.
 */
#include "game/levels/authoring/LevelEditorObject.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "game/levels/authoring/LevelStyleError.h"

namespace {
// Every (x, y) of a box's columns, x outer.
template <class Visit>
void ForEachColumnCell(int xMin, int xEnd, int yMin, int yEnd, Visit&& visit) {
    // The ends are exclusive, as the bounds' Max() is, so an empty box visits nothing.
    for (int x = xMin; x < xEnd; ++x)
        for (int y = yMin; y < yEnd; ++y) visit(x, y);
}

void Clear(Tilemap* tilemap) {
    if (tilemap) tilemap->ClearAllTiles();
}
}  // namespace

void LevelEditorObject::FillMap() {
    // The key is the tile's name because GetTileSet looks up the land's tiles by name. Entries of
    // an earlier call stay, and a throw midway keeps the styles registered so far.
    for (const ZoneTileSet& style : zoneTileSets) {
        if (!style.groundTile) throw std::invalid_argument("a zone style without a ground tile cannot be registered");
        tileSetsMap[style.groundTile->name] = style;
    }
}

void LevelEditorObject::FillAll() {
    ResetAll();
    FillWater();
    FillBorders();
    FillBottomLand();
}

void LevelEditorObject::ResetAll() {
    ResetLandPosition();
    ClearWater();
    Clear(borderTilemap);
    Clear(endGroundTilemap);
}

void LevelEditorObject::RecreateBordersAndEndLands() { FillBorders(); }

void LevelEditorObject::ClearWater() {
    Clear(waterSource);
    Clear(poundWaterTilemap);
}

void LevelEditorObject::ClearBorders() { Clear(borderTilemap); }

void LevelEditorObject::ClearBottomLand() { Clear(endGroundTilemap); }

void LevelEditorObject::ResetLandPosition() {
    landSource->CompressBounds();
    const BoundsInt bounds = landSource->CellBounds();
    const Vector3Int corner = bounds.Min();
    // Old and new cells can overlap, so all tiles are lifted out before the first is put down;
    // moving them in place could overwrite tiles not yet read. With the lower corner at (3, -2),
    // cell (5, 0) goes to (2, 2); the depth stays.
    std::vector<std::pair<Vector3Int, TilePtr>> cells;
    for (int z = bounds.position.z; z < bounds.Max().z; ++z)
        ForEachColumnCell(bounds.position.x, bounds.Max().x, bounds.position.y, bounds.Max().y, [&](int x, int y) {
            const Vector3Int cell{x, y, z};
            cells.emplace_back(cell, landSource->GetTileShared(cell));
            landSource->ClearTile(cell);
        });
    for (auto& [cell, tile] : cells) landSource->SetTile({cell.x - corner.x, cell.y - corner.y, cell.z}, std::move(tile));
    landSource->CompressBounds();
}

void LevelEditorObject::FillWater() {
    ClearWater();
    // These bounds set the seed and the size of the water box, so they have to fit the land
    // tightly; the border and bottom fills would merely scan some empty cells more.
    landSource->CompressBounds();
    const BoundsInt land = landSource->CellBounds();
    const int xMin = land.position.x, xMax = land.Max().x, yMin = land.position.y, yMax = land.Max().y;
    waterSource->SetTile({xMin - waterPadding, yMin - waterPadding, 0}, waterTile);
    // Pass after pass over the padded box until one places nothing; a cell filled in a pass is
    // met again later in the same pass, so the water runs far in the scan's own directions.
    for (bool placed = true; placed;) {
        placed = false;
        ForEachColumnCell(xMin - waterPadding, xMax + waterPadding, yMin - waterPadding, yMax + waterPadding, [&](int x, int y) {
            const TilePtr water = waterSource->GetTileShared({x, y, 0});
            if (!water) return;
            for (const Vector3Int& dir : waveAlgoDirs) {
                // The target is not held to the box, so water also fills a rim one cell beyond it,
                // which is not scanned and spreads no further: land columns 0 to 9 with padding 1
                // scan -1 to 10 and wet -2 to 11. The diagonal directions let water slip between
                // land cells that touch only at a corner, so a pond needs a shore closed there
                // too.
                const Vector3Int next{x + dir.x, y + dir.y, dir.z};
                if (waterSource->HasTile(next) || landSource->HasTile(next)) continue;
                waterSource->SetTile(next, water);
                placed = true;
            }
        });
    }
    if (!poundWaterTilemap) return;
    ForEachColumnCell(xMin, xMax, yMin, yMax, [&](int x, int y) {
        const Vector3Int cell{x, y, 0};
        if (!waterSource->HasTile(cell) && !landSource->HasTile(cell)) poundWaterTilemap->SetTile(cell, GetTileSet(cell).poundWater);
    });
}

void LevelEditorObject::FillBorders() {
    borderTilemap->ClearAllTiles();
    const BoundsInt land = landSource->CellBounds();
    ForEachColumnCell(land.position.x, land.Max().x, land.position.y, land.Max().y, [&](int x, int y) {
        if (!IsLand(x, y)) return;
        const ZoneTileSet& style = GetTileSet({x, y, 0});
        const struct {
            int dx, dy, z;
            const TilePtr& tile;
        } pieces[] = {{-1, 0, 1, style.leftBorderTile},        {1, 0, 2, style.rightBorderTile},
                      {0, 1, 3, style.topBorderTile},          {0, -1, 4, style.bottomBorderTile},
                      {-1, -1, 5, style.bottomLeftBorderTile}, {1, -1, 6, style.bottomRightBorderTile},
                      {1, 1, 7, style.topRightBorderTile},     {-1, 1, 8, style.topLeftBorderTile}};
        // Corners are tested apart from the sides: a cell with land all around except at its upper
        // right gets just that corner piece, at depth 7.
        for (const auto& piece : pieces)
            if (!IsLand(x + piece.dx, y + piece.dy)) borderTilemap->SetTile({x, y, piece.z}, piece.tile);
    });
}

void LevelEditorObject::FillBottomLand() {
    endGroundTilemap->ClearAllTiles();
    const BoundsInt land = landSource->CellBounds();
    ForEachColumnCell(land.position.x, land.Max().x, land.position.y, land.Max().y, [&](int x, int y) {
        if (!IsLand(x, y)) return;
        const ZoneTileSet& style = GetTileSet({x, y, 0});
        endGroundTilemap->ClearTile({x, y - 1, 0});
        if (IsLand(x, y - 1)) return;
        endGroundTilemap->SetTile({x, y - 1, 0}, style.endMiddleGroundTile);
        endGroundTilemap->SetTile({x, y - 1, 1}, style.halfWaterTile);
    });
    // The faces' ends: a face with nothing beside it on one side rounds that side off.
    const BoundsInt ends = endGroundTilemap->CellBounds();
    ForEachColumnCell(ends.position.x, ends.Max().x, ends.position.y, ends.Max().y, [&](int x, int y) {
        if (!endGroundTilemap->HasTile({x, y, 0})) return;
        const bool left = endGroundTilemap->HasTile({x - 1, y, 0}) || IsLand(x - 1, y);
        const bool right = endGroundTilemap->HasTile({x + 1, y, 0}) || IsLand(x + 1, y);
        if (left && right) return;
        const ZoneTileSet& style = GetTileSet({x, y, 0});
        // When only the right side has a neighbour the left one is open, hence the left end. Faces
        // in columns 4 to 6 with no land beside them become left end, middle and right end.
        const TilePtr& end = !left && !right ? style.endSingleGroundTile : right ? style.endLeftGroundTile : style.endRightGroundTile;
        endGroundTilemap->SetTile({x, y, 0}, end);
    });
}

LevelEditorObject::ClosestLand LevelEditorObject::FindClosestLand(Vector3Int pos) const {
    // A land cell is its own nearest: the scan below would keep it at distance 0.
    if (pos.z == 0)
        if (const Tile* own = landSource->GetTile(pos)) return {own, pos};
    ClosestLand closest;
    double best = 9999;
    const BoundsInt land = landSource->CellBounds();
    for (int x = land.position.x; x < land.Max().x; ++x)
        for (int y = land.position.y; y < land.Max().y; ++y) {
            const Tile* tile = landSource->GetTile({x, y, 0});
            if (!tile) continue;
            const double dx = x - pos.x, dy = y - pos.y, dz = pos.z;
            const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (distance >= best) continue;
            best = distance;
            closest = {tile, {x, y, 0}};
            // Nothing can be nearer: for a position at depth 0 its own cell was already found
            // empty, and any other depth alone adds at least 1. Later columns are still scanned
            // but cannot win a tie.
            if (distance <= 1) break;  // the rest of the column is skipped
        }
    return closest;
}

const Tile* LevelEditorObject::GetClosestLandTile(Vector3Int pos) const { return FindClosestLand(pos).tile; }

const ZoneTileSet& LevelEditorObject::GetTileSet(Vector3Int pos) const {
    const ClosestLand closest = FindClosestLand(pos);
    if (!closest.tile) throw std::logic_error("there is no land to take a style from");
    const auto it = tileSetsMap.find(closest.tile->name);
    if (it == tileSetsMap.end()) throw LevelStyleError(closest.cell, closest.tile->name, pos);
    // The reference points into tileSetsMap, so do not keep it across another FillMap.
    return it->second;
}

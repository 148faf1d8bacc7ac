#pragma once
// Static walls from a tile layer: the cells of the Tilemap on the same object that hold a tile
// (or only the tiles the filter picks: walls, water edges) are walls. Bodies meet the walls'
// outlines, one closed loop around each area of wall cells (and one around each hole in it), so
// that a body sliding along a wall glides past the places where cells meet instead of catching
// on them. Triggers and queries see the cells as filled boxes, merged into few rectangles (runs
// along each row, then runs of equal span stacked upward), so that a point or a trigger inside a
// wall is inside it. A trigger tile collider is its rectangles alone. The shapes follow the
// tilemap: its changes are gathered and rebuilt once before the next physics step. A cell counts
// when any depth of it holds a picked tile.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

class Tilemap;
struct Tile;

class TilemapCollider2D final : public Collider2D {
public:
    // Which tiles make walls; every tile when neither a filter nor names are set.
    void SetTileFilter(std::function<bool(const Tile&)> filter);
    void SetTileNames(std::set<std::string> names);
    const std::set<std::string>& TileNames() const { return _tileNames; }

    // The merged rectangles in cells, as last built (empty until the collider first builds).
    const std::vector<RectInt>& Rectangles() const { return _rectangles; }
    // The outlines in cell corners, as last built: closed loops with the walls on their left.
    const std::vector<std::vector<Vector2Int>>& Outlines() const { return _outlines; }
    // Merges the picked cells of the tilemap now; the physics shapes follow before the next step.
    void Rebuild();

    // Fields: those of every collider, and "tileNames" ["wall", ...].
    const FieldTable& Fields() const override;
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void CollectShapes(std::vector<ColliderShape>& out) const override;

private:
    bool Picks(const Tile& tile) const;
    // Merges the picked cells into rectangles and traces their outlines.
    void Merge() const;
    void OnTileChanged(Vector3Int cell);

    std::function<bool(const Tile&)> _filter;
    std::set<std::string> _tileNames;
    mutable std::vector<RectInt> _rectangles;
    mutable std::vector<std::vector<Vector2Int>> _outlines;
    Ref<Tilemap> _tilemap;
    CallbackId _subscription = 0;
    mutable bool _stale = true;  // the tilemap changed since the last merge
};

#include "engine/physics/TilemapCollider2D.h"

#include <map>
#include <utility>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Tilemap.h"

void TilemapCollider2D::SetTileFilter(std::function<bool(const Tile&)> filter) {
    _filter = std::move(filter);
    _stale = true;
    ShapesChangedBeforeStep();
}

void TilemapCollider2D::SetTileNames(std::set<std::string> names) {
    _tileNames = std::move(names);
    _stale = true;
    ShapesChangedBeforeStep();
}

bool TilemapCollider2D::Picks(const Tile& tile) const {
    if (_filter) return _filter(tile);
    return _tileNames.empty() || _tileNames.count(tile.name) != 0;
}

void TilemapCollider2D::Rebuild() {
    Merge();
    ShapesChangedBeforeStep();
}

void TilemapCollider2D::Merge() const {
    _stale = false;
    _rectangles.clear();
    const Tilemap* map = _tilemap.Get();
    if (!map) map = GetComponent<Tilemap>();
    if (!map) return;
    const BoundsInt b = map->CellBounds();
    // Open rectangles by the span of their top row; a run of the next row with the same span
    // extends one, every other open rectangle is finished.
    std::map<std::pair<int, int>, RectInt> open;
    std::map<std::pair<int, int>, RectInt> next;
    for (int y = b.position.y; y < b.position.y + b.size.y; ++y) {
        next.clear();
        int x = b.position.x;
        const int xEnd = b.position.x + b.size.x;
        while (x < xEnd) {
            auto solid = [&](int cx) {
                for (int z = b.position.z; z < b.position.z + b.size.z; ++z)
                    if (const Tile* t = map->GetTile({cx, y, z}); t && Picks(*t)) return true;
                return false;
            };
            if (!solid(x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < xEnd && solid(x)) ++x;
            const std::pair<int, int> span{start, x};
            auto it = open.find(span);
            if (it != open.end()) {
                RectInt r = it->second;
                ++r.height;
                next[span] = r;
                open.erase(it);
            } else {
                next[span] = {start, y, x - start, 1};
            }
        }
        for (auto& [span, r] : open) _rectangles.push_back(r);
        open.swap(next);
    }
    for (auto& [span, r] : open) _rectangles.push_back(r);
}

void TilemapCollider2D::OnTileChanged(Vector3Int /*cell*/) {
    // Many cells change at once when a level loads: rebuild once, before the next step.
    _stale = true;
    ShapesChangedBeforeStep();
}

const FieldTable& TilemapCollider2D::Fields() const {
    static const FieldTable table{Collider2D::Fields(), {Field::Listed("tileNames", FieldKind::TextList)}};
    return table;
}

void TilemapCollider2D::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    // The tile names first: the collider's shapes are rebuilt from them.
    std::vector<std::string> names;
    if (Fields::Read(fields, "tileNames", names)) SetTileNames({names.begin(), names.end()});
    Collider2D::ReadFields(fields, reader);
}

void TilemapCollider2D::OnEnable() {
    if (Tilemap* map = GetComponent<Tilemap>()) {
        _tilemap = map;
        _subscription = map->onTileChanged.Add([this](Vector3Int cell) { OnTileChanged(cell); });
    }
    _stale = true;
    Collider2D::OnEnable();
}

void TilemapCollider2D::OnDisable() {
    if (Tilemap* map = _tilemap.Get()) map->onTileChanged.Remove(_subscription);
    _tilemap.Reset();
    Collider2D::OnDisable();
}

void TilemapCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
    // Shapes are asked for when the collider builds: merge first if the map changed since.
    if (_stale) Merge();
    const Vector2 offset = Offset();
    for (const RectInt& r : _rectangles) {
        const Vector2 half{r.width * 0.5f, r.height * 0.5f};
        out.push_back({ColliderShape::Kind::Box, offset + Vector2{static_cast<float>(r.x), static_cast<float>(r.y)} + half, half, 0});
    }
}

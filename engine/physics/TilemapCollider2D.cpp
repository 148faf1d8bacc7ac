#include "engine/physics/TilemapCollider2D.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Tilemap.h"

namespace {

// One side of a solid cell that faces an empty one, directed so that the solid is on its left.
struct Side {
    Vector2Int from, to;
    bool used = false;
};

Vector2Int Direction(const Side& s) { return {s.to.x - s.from.x, s.to.y - s.from.y}; }

std::uint64_t KeyOf(Vector2Int p) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) | static_cast<std::uint32_t>(p.y);
}

// A closed walk that passes a corner twice (two holes meeting at a corner) split into simple
// loops, each keeping its direction; straight runs keep only their ends.
void AddSimpleLoops(const std::vector<Vector2Int>& walk, std::vector<std::vector<Vector2Int>>& out) {
    auto addCorners = [&out](const std::vector<Vector2Int>& loop) {
        std::vector<Vector2Int> corners;
        const std::size_t n = loop.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Vector2Int prev = loop[(i + n - 1) % n], p = loop[i], next = loop[(i + 1) % n];
            const long cross = static_cast<long>(p.x - prev.x) * (next.y - p.y) - static_cast<long>(p.y - prev.y) * (next.x - p.x);
            if (cross != 0) corners.push_back(p);
        }
        if (corners.size() >= 3) out.push_back(std::move(corners));
    };
    std::vector<Vector2Int> stack;
    std::unordered_map<std::uint64_t, std::size_t> at;
    for (Vector2Int p : walk) {
        auto seen = at.find(KeyOf(p));
        if (seen != at.end()) {
            // The walk came back to p: what it went round since is a loop of its own.
            const std::size_t from = seen->second;
            addCorners({stack.begin() + static_cast<std::ptrdiff_t>(from), stack.end()});
            for (std::size_t i = from + 1; i < stack.size(); ++i) at.erase(KeyOf(stack[i]));
            stack.resize(from + 1);
            continue;
        }
        at.emplace(KeyOf(p), stack.size());
        stack.push_back(p);
    }
    addCorners(stack);
}

// The outlines of the solid cells (`solid(x, y)` over the box from `low` of `size`), as closed
// loops of cell corners with the solid on the left: counter-clockwise around solid areas,
// clockwise around holes. Where two areas touch at a corner only, the walk turns left, so each
// area gets its own loop; holes that touch at a corner are split apart afterwards.
template <class Solid>
std::vector<std::vector<Vector2Int>> TraceOutlines(Vector2Int low, Vector2Int size, Solid solid) {
    auto at = [&](int x, int y) { return x >= low.x && y >= low.y && x < low.x + size.x && y < low.y + size.y && solid(x, y); };
    std::vector<Side> sides;
    for (int y = low.y; y < low.y + size.y; ++y)
        for (int x = low.x; x < low.x + size.x; ++x) {
            if (!at(x, y)) continue;
            if (!at(x, y - 1)) sides.push_back({{x, y}, {x + 1, y}});
            if (!at(x + 1, y)) sides.push_back({{x + 1, y}, {x + 1, y + 1}});
            if (!at(x, y + 1)) sides.push_back({{x + 1, y + 1}, {x, y + 1}});
            if (!at(x - 1, y)) sides.push_back({{x, y + 1}, {x, y}});
        }
    // Sides by the corner they start from: one, or two where areas touch at a corner.
    std::unordered_multimap<std::uint64_t, std::size_t> starts;
    starts.reserve(sides.size());
    for (std::size_t i = 0; i < sides.size(); ++i) starts.emplace(KeyOf(sides[i].from), i);

    std::vector<std::vector<Vector2Int>> loops;
    for (std::size_t first = 0; first < sides.size(); ++first) {
        if (sides[first].used) continue;
        std::vector<Vector2Int> loop;
        std::size_t current = first;
        while (!sides[current].used) {
            Side& side = sides[current];
            side.used = true;
            loop.push_back(side.from);
            const Vector2Int d = Direction(side);
            const Vector2Int left{-d.y, d.x};
            std::size_t next = current;
            auto [begin, end] = starts.equal_range(KeyOf(side.to));
            for (auto it = begin; it != end; ++it) {
                if (sides[it->second].used && it->second != first) continue;
                next = it->second;
                if (Direction(sides[next]) == left) break;
            }
            if (next == current) break;  // cannot happen on a closed outline
            current = next;
        }
        AddSimpleLoops(loop, loops);
    }
    return loops;
}

}  // namespace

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
    _outlines.clear();
    const Tilemap* map = _tilemap.Get();
    if (!map) map = GetComponent<Tilemap>();
    if (!map) return;
    const BoundsInt b = map->CellBounds();
    // Which cells are solid, looked up once: the rectangles and the outlines both read them.
    std::vector<char> cells(static_cast<std::size_t>(std::max(b.size.x, 0)) * static_cast<std::size_t>(std::max(b.size.y, 0)));
    for (int y = 0; y < b.size.y; ++y)
        for (int x = 0; x < b.size.x; ++x)
            for (int z = b.position.z; z < b.position.z + b.size.z; ++z)
                if (const Tile* t = map->GetTile({b.position.x + x, b.position.y + y, z}); t && Picks(*t)) {
                    cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.size.x) + static_cast<std::size_t>(x)] = 1;
                    break;
                }
    auto solidAt = [&](int cx, int cy) {
        return cells[static_cast<std::size_t>(cy - b.position.y) * static_cast<std::size_t>(b.size.x) + static_cast<std::size_t>(cx - b.position.x)] != 0;
    };
    _outlines = TraceOutlines({b.position.x, b.position.y}, {b.size.x, b.size.y}, solidAt);
    // Open rectangles by the span of their top row; a run of the next row with the same span
    // extends one, every other open rectangle is finished.
    std::map<std::pair<int, int>, RectInt> open;
    std::map<std::pair<int, int>, RectInt> next;
    for (int y = b.position.y; y < b.position.y + b.size.y; ++y) {
        next.clear();
        int x = b.position.x;
        const int xEnd = b.position.x + b.size.x;
        while (x < xEnd) {
            auto solid = [&](int cx) { return solidAt(cx, y); };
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
    // A solid map is its outlines for the bodies that meet it, and its rectangles for triggers and
    // queries, which ask about the inside; a trigger map is its rectangles alone.
    const bool solid = !IsTrigger();
    for (const RectInt& r : _rectangles) {
        const Vector2 half{static_cast<float>(r.width) * 0.5f, static_cast<float>(r.height) * 0.5f};
        out.push_back({ColliderShape::Kind::Box, offset + Vector2{static_cast<float>(r.x), static_cast<float>(r.y)} + half, half, 0,
                       solid ? ColliderShape::Use::TriggersAndQueries : ColliderShape::Use::Everything, {}});
    }
    if (!solid) return;
    for (const std::vector<Vector2Int>& outline : _outlines) {
        ColliderShape loop{ColliderShape::Kind::Loop, {}, {}, 0, ColliderShape::Use::SolidContacts, {}};
        loop.points.reserve(outline.size());
        for (Vector2Int p : outline) loop.points.push_back(offset + Vector2{static_cast<float>(p.x), static_cast<float>(p.y)});
        out.push_back(std::move(loop));
    }
}

/*
 * Checks a level map by reducing it to a set of floor cells and a list of areas, then running each
 * rule over these two. Reading comes first, because every rule needs the finished floor and areas;
 * the rules themselves only append to one list of faults, so a map with several mistakes gets them
 * all reported in one run. Reachability is a flood fill that starts from the hero spawner's cells.
 * Sets of cells are ordered, which keeps the messages the same from run to run.
 */
#include "game/world/LevelCheck.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "game/world/LevelMap.h"
#include "game/world/MapCells.h"
#include "game/world/SpawnArea.h"

namespace {

using Cell = std::pair<int, int>;  // (x, y), ordered column by column

// Longer lists are cut here to keep a message readable: 8 cells print as the first six followed by
// " and 2 more".
constexpr std::size_t CellsShown = 6;

std::string Cells(const std::vector<Cell>& cells) {
    std::string text;
    for (std::size_t i = 0; i < cells.size() && i < CellsShown; ++i)
        text += fmt::format("{}({}, {})", i ? ", " : "", cells[i].first, cells[i].second);
    if (cells.size() > CellsShown) text += fmt::format(" and {} more", cells.size() - CellsShown);
    return text;
}

// One area object of the map, with its bounds already in world cells. `spawns` keeps the ids as
// authored, repeats included.
struct Area {
    std::string name;  // `object "..." (id N)`
    std::string type;
    BoundsInt bounds{};
    std::vector<std::string> spawns;

    bool IsPetSpawner() const { return type == "PetSpawner"; }
    // The upper edges are exclusive, as in AllCells: bounds from x 2 with width 4 hold columns 2
    // to 5. Two areas that merely touch therefore share no cell.
    bool Holds(const Cell& cell) const {
        return cell.first >= bounds.position.x && cell.first < bounds.Max().x && cell.second >= bounds.position.y && cell.second < bounds.Max().y;
    }
    std::vector<Cell> AllCells() const {
        std::vector<Cell> cells;
        for (int x = bounds.position.x; x < bounds.Max().x; ++x)
            for (int y = bounds.position.y; y < bounds.Max().y; ++y) cells.emplace_back(x, y);
        return cells;
    }
};

// Objects of another class are passed over before their fields are parsed, so broken JSON in them
// raises no fault here.
bool IsArea(const std::string& type) { return type == "SpawnArea" || type == "HeroSpawner" || type == "PetSpawner"; }

class Checker {
public:
    Checker(const TiledMap& map, const std::vector<LevelActorKind>& kinds) : _map(map), _kinds(kinds) {}

    // Good for one call per Checker: the faults are moved out, as a plain return of a member would
    // copy them. The areas are read even when the floor is missing, so faults in their fields are
    // still reported; the cell rules are then skipped, because every cell would fail them.
    std::vector<std::string> Run() {
        ReadFloor();
        ReadAreas(_map.layers, 0, 0);
        if (!_hasFloor) {
            _faults.push_back(fmt::format("the map has no tile layer \"{}\" (the walkable floor)", LevelMap::GroundLayer));
            return std::move(_faults);
        }
        CheckAreas();
        CheckKinds();
        CheckReachable();
        return std::move(_faults);
    }

private:
    void ReadFloor() {
        for (const TiledLayer* layer : MapCells::LayersOf(_map, LevelMap::GroundLayer)) {
            // Only layers at depth 0 count as floor. Several of them add up to one set, where a
            // cell painted twice is held once.
            if (MapCells::DepthOf(*layer) != 0) continue;
            // Set by the layer, not by its tiles: an empty ground layer passes as present, and the
            // areas then report their bare cells.
            _hasFloor = true;
            MapCells::ForEachTile(_map, *layer, [&](Vector2Int cell, std::uint32_t) { _floor.emplace(cell.x, cell.y); });
        }
    }

    // Objects as the level builds them: at their layers' offsets, a rectangle by its centre.
    void ReadAreas(const std::vector<TiledLayer>& layers, double offsetX, double offsetY) {
        // Offsets and object positions are in pixels; dividing by the tile size turns them into
        // cells. Offsets add up through nested groups, so each recursion gets the sum so far.
        const double tw = _map.tileWidth, th = _map.tileHeight;
        for (const TiledLayer& layer : layers) {
            const double ox = offsetX + layer.offsetX, oy = offsetY + layer.offsetY;
            ReadAreas(layer.layers, ox, oy);
            for (const TiledMapObject& object : layer.objects) {
                if (!IsArea(object.type)) continue;
                Area area;
                area.type = object.type;
                area.name = fmt::format("object \"{}\" (id {})", object.name.empty() ? object.type + " " + std::to_string(object.id) : object.name,
                                        object.id);
                nlohmann::json fields;
                try {
                    fields = nlohmann::json::parse(object.properties.GetString("fields", "{}"));
                } catch (const nlohmann::json::parse_error&) {
                }
                // Text that does not parse leaves `fields` null, so it ends up here together with
                // valid JSON of another kind. The area is dropped, and the later rules do not see
                // it.
                if (!fields.is_object()) {
                    _faults.push_back(area.name + ": its property \"fields\" is not a JSON object");
                    continue;
                }
                // The map's y runs down and the world's runs up, hence the subtraction from the
                // height. With 16-pixel tiles and a map 20 high, an object at (32, 48) sits at (2,
                // 17); if it is 64 by 32 pixels, its size is (4, 2) and its centre (4, 16).
                Vector2 position{static_cast<float>((ox + object.x) / tw), static_cast<float>(_map.height - (oy + object.y) / th)};
                Vector2 size{};
                if (object.width > 0 && object.height > 0) {
                    size = {static_cast<float>(object.width / tw), static_cast<float>(object.height / th)};
                    position = {position.x + size.x / 2, position.y - size.y / 2};
                }
                const nlohmann::json& given = fields.contains("size") ? fields["size"] : nlohmann::json();
                // An authored size of two numbers replaces the drawn one, but the centre stays
                // that of the drawn rectangle. Any other form of "size" is ignored.
                if (given.is_array() && given.size() == 2 && given[0].is_number() && given[1].is_number())
                    size = {given[0].get<float>(), given[1].get<float>()};
                area.bounds = SpawnArea::BoundsOf(position, size);
                if (fields.contains("spawners") && fields["spawners"].is_array())
                    for (const nlohmann::json& entry : fields["spawners"])
                        if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) area.spawns.push_back(entry["id"].get<std::string>());
                _areas.push_back(std::move(area));
            }
        }
    }

    void CheckAreas() {
        std::set<std::string> defined;
        for (const LevelActorKind& kind : _kinds) defined.insert(kind.name);
        std::vector<const Area*> solid;
        for (const Area& area : _areas) {
            if (!_kinds.empty())
                for (const std::string& id : area.spawns)
                    if (!defined.count(id)) _faults.push_back(fmt::format("{}: spawns {}, which no actor definition names", area.name, id));
            // This test stands before the pet spawner is let off, so a pet spawner without cells
            // is reported too. An area without cells has nothing for the remaining rules to look
            // at.
            if (area.bounds.size.x <= 0 || area.bounds.size.y <= 0) {
                _faults.push_back(fmt::format("{}: its size ({}, {}) leaves it no cell", area.name, area.bounds.size.x, area.bounds.size.y));
                continue;
            }
            if (area.IsPetSpawner()) continue;
            std::vector<Cell> bare;
            for (const Cell& cell : area.AllCells())
                if (!_floor.count(cell)) bare.push_back(cell);
            if (!bare.empty()) _faults.push_back(fmt::format("{}: {} of its cells are not floor: {}", area.name, bare.size(), Cells(bare)));
            // Pointers into `_areas` stay valid because the list no longer grows once reading is
            // done.
            solid.push_back(&area);
        }
        for (std::size_t i = 0; i < solid.size(); ++i)
            for (std::size_t j = i + 1; j < solid.size(); ++j) {
                std::vector<Cell> shared;
                for (const Cell& cell : solid[i]->AllCells())
                    if (solid[j]->Holds(cell)) shared.push_back(cell);
                if (!shared.empty())
                    _faults.push_back(fmt::format("{} and {} share {} cells: {}", solid[i]->name, solid[j]->name, shared.size(), Cells(shared)));
            }
    }

    void CheckKinds() {
        if (_kinds.empty()) return;
        std::set<int> zones;
        // Must run before the loop, as it fills `zones`. A kind is required when its zone is
        // listed, or whatever its zone when the map lists none; ids of pet spawners count as
        // spawned as well.
        const bool allZones = !ReadZones(zones);
        std::set<std::string> spawned;
        for (const Area& area : _areas) spawned.insert(area.spawns.begin(), area.spawns.end());
        for (const LevelActorKind& kind : _kinds)
            if ((allZones || zones.count(kind.zone)) && !spawned.count(kind.name))
                _faults.push_back(fmt::format("actor kind {} (zone {}) has no spawn area", kind.name, kind.zone));
    }

    // False when the map does not name its zones (every zone counts).
    bool ReadZones(std::set<int>& zones) {
        const TiledProperty* property = _map.properties.Find(LevelCheck::ZonesProperty);
        if (!property) return false;
        // A single zone may be stored as a number: 2 means the same as "2".
        if (property->value.is_number_integer()) {
            zones.insert(property->value.get<int>());
            return true;
        }
        std::stringstream list(property->value.is_string() ? property->value.get<std::string>() : "");
        for (std::string item; std::getline(list, item, ',');) {
            try {
                // stoi skips leading blanks, so "1, 2" reads as 1 and 2. An item it cannot convert
                // is reported, and the rest of the list is still read.
                zones.insert(std::stoi(item));
            } catch (const std::exception&) {
                _faults.push_back(fmt::format("map property \"{}\": \"{}\" is no zone number (write them as \"1,2\")", LevelCheck::ZonesProperty, item));
            }
        }
        return true;
    }

    void CheckReachable() {
        std::set<Cell> reached;
        std::deque<Cell> open;
        bool camp = false;
        for (const Area& area : _areas) {
            if (area.type != "HeroSpawner") continue;
            camp = true;
            // All hero spawners together form the start. Only their floor cells enter the flood,
            // each queued once even where two spawners overlap.
            for (const Cell& cell : area.AllCells())
                if (_floor.count(cell) && reached.insert(cell).second) open.push_back(cell);
        }
        if (!camp) {
            _faults.push_back("no HeroSpawner: the camp, where the hero spawns and from where every floor cell must be walked to, is missing");
            return;
        }
        Flood(reached, open);
        // What is left falls apart into islands; each is named once, by its first cell.
        std::set<Cell> left;
        for (const Cell& cell : _floor)
            if (!reached.count(cell)) left.insert(cell);
        while (!left.empty()) {
            // The set is ordered by x, then y, so this is the island's leftmost cell, and the
            // lowest in that column. Its flood cannot run into reached cells, since any neighbour
            // of those was reached already. Erasing the island, which contains `first`, makes the
            // loop end.
            const Cell first = *left.begin();
            std::set<Cell> island{first};
            std::deque<Cell> from{first};
            Flood(island, from);
            for (const Cell& cell : island) left.erase(cell);
            _faults.push_back(fmt::format("floor from ({}, {}) ({} cells) cannot be walked to from the camp", first.first, first.second, island.size()));
        }
        for (const Area& area : _areas) {
            if (area.IsPetSpawner()) continue;
            std::vector<Cell> cut;
            // Cells that are not floor are left out, because CheckAreas has already named them.
            for (const Cell& cell : area.AllCells())
                if (_floor.count(cell) && !reached.count(cell)) cut.push_back(cell);
            if (!cut.empty()) _faults.push_back(fmt::format("{}: cannot be walked to from the camp: {}", area.name, Cells(cut)));
        }
    }

    // Grows `seen` over the floor, side by side, from the cells in `open`.
    void Flood(std::set<Cell>& seen, std::deque<Cell>& open) const {
        // Cells in `open` must already be in `seen`. A cell is queued only when newly inserted, so
        // each is visited once and the fill ends. Diagonals do not connect: (0, 0) and (1, 1) need
        // (1, 0) or (0, 1) as floor between them.
        while (!open.empty()) {
            const auto [x, y] = open.front();
            open.pop_front();
            for (const Cell& next : {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}})
                if (_floor.count(next) && seen.insert(next).second) open.push_back(next);
        }
    }

    // Both are references, so the map and the kinds must outlive the checker.
    const TiledMap& _map;
    const std::vector<LevelActorKind>& _kinds;
    std::set<Cell> _floor;
    bool _hasFloor = false;
    std::vector<Area> _areas;
    std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> LevelCheck::Run(const TiledMap& map, const std::vector<LevelActorKind>& kinds) { return Checker(map, kinds).Run(); }

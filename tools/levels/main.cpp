// herobase-level: the level authoring tool. It reads a map saved by the map editor, generates the
// water, ponds, borders and bottom edges from the land painted on it, and checks the rules the
// game plays a level by. See --help.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/TiledMap.h"
#include "engine/render/TiledMapError.h"
#include "game/levels/authoring/LevelEditorSession.h"
#include "game/levels/authoring/LevelStyleError.h"
#include "game/world/LevelCheck.h"
#include "game/world/MapCells.h"

namespace {

namespace fs = std::filesystem;

// The raw string keeps quotes and indentation as typed. The text states the layer names,
// properties and output path that designers rely on, so a change to those rules has to be repeated
// here.
constexpr const char* About = R"(herobase-level: the level authoring tool of Hero Base.

It works on a map saved by the map editor (.tmj) and reads from it:
  - the land: the tile layers the styles name as "landSource" ("Ground" unless they say
    otherwise; the hero base's are "Ground" and "Walls"), painted by hand. Every land tile must
    be the ground tile of a zone style.
  - the styles: a JSON document named by the map's property "styles" (a file, relative to the
    map, or the JSON text itself), or given with --styles. It names the layers, "waterPadding",
    the default tiles ("waterTile" seeds the sea) and the zone styles ("zoneTileSets").
  - the generated layers it writes: "Water" and "Ponds" (made with "collider": true when the map
    has none), "Borders" (eight stacked pieces: layers with the properties "tilemap": "Borders"
    and "z": 1 to 8) and "Bottom edges" (faces at z 0, half water at z 1). Other layers, the
    objects and every property stay as they are.
  - for check: the floor (tile layer "Ground"), the objects of class SpawnArea, HeroSpawner and
    PetSpawner with their text property "fields" ({"size": [w, h], "spawners": [{"id": ...}]}),
    the map property "zones" ("1,2": the zones whose actor kinds need an area; all by default),
    and the actor kinds of DATA/persons/zoneN/*.json.

Cells are the game's: x right from the map's left edge, y up from its bottom edge; the map
editor shows the same x and the row height - 1 - y.

The map is never written over unless --in-place says so: the result goes to -o OUT, or beside the
map as NAME.filled.tmj. --check writes nothing and fails when the result would differ from the map.

A designer's loop: open data/levels/herobase.tmj in the map editor, paint "Ground" and "Walls",
move the spawn objects, save; run `herobase-level fill --in-place data/levels/herobase.tmj` and
`herobase-level check data/levels/herobase.tmj`; play it with `herobase --level FILE`.
)";

// Values of the editing subcommands; `map` and `styles` also serve the style subcommand, and `map`
// the check. An empty string stands for an option that was not given.
struct EditOptions {
    std::string map;
    std::string output;
    std::string styles;
    // Outranks `output` in Edit; the parser refuses the two together.
    bool inPlace = false;
    // Makes Edit return before it picks an output path, so nothing is saved even when --in-place
    // is given too.
    bool check = false;
};

// The actor kinds below the data folder, each with the zone of its folder.
std::vector<LevelActorKind> ActorKinds(const fs::path& data) {
    std::vector<LevelActorKind> kinds;
    const fs::path persons = data / "persons";
    // Without a persons folder the list is empty, which Check reports and then carries on;
    // iterating over the missing path would throw instead.
    if (!fs::is_directory(persons)) return kinds;
    // Directory iteration has no fixed order, so the map puts the kinds in name order.
    std::map<std::string, int> sorted;
    for (const auto& folder : fs::directory_iterator(persons)) {
        const std::string name = folder.path().filename().string();
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        if (!folder.is_directory() || name.rfind("zone", 0) != 0) continue;
        int zone = 0;
        try {
            // "zone12" gives 12. A folder such as "zones" has no number after the prefix, so stoi
            // throws and the folder is skipped without ending the run.
            zone = std::stoi(name.substr(4));
        } catch (const std::exception&) {
            continue;
        }
        // Only files directly in the zone folder count: zone2/bat.json becomes the kind "bat" of
        // zone 2.
        for (const auto& file : fs::directory_iterator(folder.path()))
            if (file.path().extension() == ".json") sorted[file.path().stem().string()] = zone;
    }
    for (const auto& [name, zone] : sorted) kinds.push_back({name, zone});
    return kinds;
}

// The layers, by name, whose content differs between two maps (or that only one has).
std::vector<std::string> ChangedLayers(const TiledMap& before, const TiledMap& after) {
    // Pairs the layers of both maps by name, first from `before`, second from `after`. The
    // pointers reach into the two arguments, while the returned names are copies that outlive
    // them.
    std::map<std::string, std::pair<const TiledLayer*, const TiledLayer*>> layers;
    // A lambda cannot name itself, so it is handed to itself as `self` to descend into nested
    // layers.
    const auto collect = [&](const std::vector<TiledLayer>& list, bool second, auto& self) -> void {
        for (const TiledLayer& layer : list) {
            // The first use of a name creates a pair of null pointers; a side still null after
            // both passes means that map lacks the layer.
            auto& entry = layers[layer.name];
            (second ? entry.second : entry.first) = &layer;
            // Nested layers get entries of their own, so a change inside a group is listed under
            // the inner layer's name and not the group's.
            self(layer.layers, second, self);
        }
    };
    collect(before.layers, false, collect);
    collect(after.layers, true, collect);
    std::vector<std::string> changed;
    for (const auto& [name, pair] : layers) {
        const auto [a, b] = pair;
        // The null tests come first because the comparisons after them dereference both pointers.
        if (!a || !b || a->data != b->data || a->chunks != b->chunks || a->properties != b->properties || a->objects != b->objects)
            changed.push_back(name + (!a ? " (new)" : !b ? " (gone)" : ""));
    }
    return changed;
}

// Runs one operation on the map and either saves the result or, with --check, only compares it.
// Returns 0 on success and 1 when --check finds a difference; failures leave as exceptions for
// main to print.
int Edit(LevelOperation operation, const EditOptions& options) {
    const fs::path mapFile = options.map;
    TiledMap map = TiledMap::Load(mapFile);
    // An empty optional leaves it to the session to find the styles through the map's own
    // property.
    const std::optional<fs::path> styles = options.styles.empty() ? std::nullopt : std::optional<fs::path>(options.styles);
    LevelEditorSession session(map, styles);
    try {
        session.Run(operation);
    } catch (const LevelStyleError& e) {
        // The error carries a game cell with y up, but the designer needs the editor's row,
        // counted from the top: in a map 50 rows high, y 10 is row 39.
        const Vector2Int tile = MapCells::TileOf(map, {e.LandCell().x, e.LandCell().y});
        throw std::runtime_error(fmt::format("{}: {} (in the map editor: x {}, row {})", mapFile.string(), e.what(), tile.x, tile.y));
    }
    for (const std::string& note : session.Notes()) std::printf("%s: %s\n", mapFile.string().c_str(), note.c_str());
    if (options.check) {
        // `map` still has to hold the content as loaded here, since it is the side the session's
        // result is measured against.
        const std::vector<std::string> changed = ChangedLayers(map, session.Map());
        if (changed.empty()) {
            std::printf("%s: the generated layers are current\n", mapFile.string().c_str());
            return 0;
        }
        std::printf("%s: not current; running it would change: %s\n", mapFile.string().c_str(), fmt::format("{}", fmt::join(changed, ", ")).c_str());
        // The non-zero exit code lets a script or build step fail on a map whose generated layers
        // are out of date.
        return 1;
    }
    // The order decides the target: --in-place first, then -o, and with neither a sibling file, so
    // levels/a.tmj becomes levels/a.filled.tmj.
    fs::path output = options.output;
    if (options.inPlace) output = mapFile;
    if (output.empty()) output = mapFile.parent_path() / (mapFile.stem().string() + ".filled" + mapFile.extension().string());
    session.Map().Save(output);
    // Serves the message alone; the file is written even when no layer changed.
    const std::vector<std::string> changed = ChangedLayers(map, session.Map());
    std::printf("wrote %s (%s)\n", output.string().c_str(),
                changed.empty() ? "nothing changed" : fmt::format("changed: {}", fmt::join(changed, ", ")).c_str());
    return 0;
}

// Prints every fault before returning, so one run shows them all. Returns 1 when there is at least
// one.
int Check(const std::string& mapPath, const std::string& dataFolder) {
    const TiledMap map = TiledMap::Load(mapPath);
    const fs::path data = dataFolder.empty() ? Resources::DataFolder() : fs::path(dataFolder);
    const std::vector<LevelActorKind> kinds = ActorKinds(data);
    // Having no kinds is no fault in itself: the note explains the shorter check, and the
    // remaining rules still run.
    if (kinds.empty()) std::printf("%s: no actor definitions below %s/persons; the rules on kinds are left out\n", mapPath.c_str(), data.string().c_str());
    const std::vector<std::string> faults = LevelCheck::Run(map, kinds);
    for (const std::string& fault : faults) std::printf("%s: %s\n", mapPath.c_str(), fault.c_str());
    std::printf("%s: %zu faults\n", mapPath.c_str(), faults.size());
    return faults.empty() ? 0 : 1;
}

// Shows which zone style applies at a cell, going by the nearest land tile, so the cell itself may
// be water. Changes and saves nothing.
int Style(const EditOptions& options, int x, int y) {
    const TiledMap map = TiledMap::Load(options.map);
    LevelEditorSession session(map, options.styles.empty() ? std::nullopt : std::optional<fs::path>(options.styles));
    LevelEditorObject& editor = session.Editor();
    // Both tests guard the lookups below: the land layer must exist before it is searched, and a
    // null result means it holds no tile to take a style from.
    if (!editor.landSource) throw std::runtime_error(options.map + ": the map has no land layer the styles name");
    const Tile* closest = editor.GetClosestLandTile({x, y, 0});
    if (!closest) throw std::runtime_error(options.map + ": the land is empty");
    const ZoneTileSet& style = editor.GetTileSet({x, y, 0});
    std::printf("cell (%d, %d): nearest land tile %s\n", x, y, closest->name.c_str());
    // Each table entry pairs a printable name with a pointer to member, so a field added to the
    // table is printed without a change here.
    for (const auto& field : LevelEditorSettings::ZoneTileFields) {
        const TilePtr& tile = style.*field.member;
        // A style may leave a tile unset, hence the null test. The names are padded to 22 columns
        // to line the tiles up.
        std::printf("  %-22s %s\n", field.name, tile ? tile->name.c_str() : "(none)");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Log::SetEcho(false);
    CLI::App app{About, "herobase-level"};
    // Exactly one subcommand must be given, which is why all of them can share `options`.
    app.require_subcommand(1);
    app.get_formatter()->column_width(36);

    // Remembers which operation each subcommand stands for until the parse is done. The App
    // pointers belong to `app`.
    std::vector<std::pair<CLI::App*, LevelOperation>> edits;
    // The parser keeps references to these fields and fills them during the parse, so the object
    // has to outlive it.
    EditOptions options;
    // The editing subcommands come from the session's own table; an operation added there appears
    // on the command line by itself.
    for (const LevelEditorSession::OperationInfo& info : LevelEditorSession::Operations()) {
        CLI::App* command = app.add_subcommand(info.command, info.help);
        command->add_option("MAP", options.map, "The map file (.tmj)")->required()->check(CLI::ExistingFile);
        // Kept in a variable so that --in-place can name it as the option it excludes.
        CLI::Option* output = command->add_option("-o,--output", options.output, "Where to write the result (default: beside MAP as NAME.filled.tmj)");
        command->add_flag("--in-place", options.inPlace, "Write the result over MAP")->excludes(output);
        command->add_option("--styles", options.styles, "The styles document (default: as the map's property \"styles\" names it)")
            ->check(CLI::ExistingFile);
        command->add_flag("--check", options.check, "Write nothing; fail when the result would differ from MAP");
        edits.emplace_back(command, info.operation);
    }
    CLI::App* style = app.add_subcommand("style", "Print the nearest land tile of a cell and its zone style");
    int x = 0, y = 0;
    style->add_option("MAP", options.map, "The map file (.tmj)")->required()->check(CLI::ExistingFile);
    style->add_option("X", x, "The cell's x")->required();
    style->add_option("Y", y, "The cell's y (up from the map's bottom edge)")->required();
    style->add_option("--styles", options.styles, "The styles document")->check(CLI::ExistingFile);
    CLI::App* check = app.add_subcommand("check", "Check the level rules: an area for every actor kind, areas on floor and apart, every floor cell walkable from the camp");
    std::string data;
    check->add_option("MAP", options.map, "The map file (.tmj)")->required()->check(CLI::ExistingFile);
    check->add_option("--data", data, "The data folder whose actor kinds count (default: the game's)");

    // On a bad command line, and also for --help, this macro prints the text and returns from main
    // with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);
    try {
        if (check->parsed()) return Check(options.map, data);
        if (style->parsed()) return Style(options, x, y);
        for (const auto& [command, operation] : edits) {
            if (command->parsed()) return Edit(operation, options);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "herobase-level: %s\n", e.what());
        return 1;
    }
    // require_subcommand already rejects a command line without a subcommand, so this only closes
    // the function for the compiler and for a subcommand added without a branch above.
    return 2;
}

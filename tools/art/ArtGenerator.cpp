/*
 * Builds the sheets in memory, writes them to one folder, then adds a text list of their names and
 * the desktop icon.
 */
#include "tools/art/ArtGenerator.h"

#include "engine/platform/Files.h"
#include "tools/art/ActorArt.h"
#include "tools/art/AppIcon.h"
#include "tools/art/FxArt.h"
#include "tools/art/ItemArt.h"
#include "tools/art/TileArt.h"
#include "tools/art/UiArt.h"

std::vector<ArtGenerator::BuiltSheet> ArtGenerator::BuildAll() {
    std::vector<BuiltSheet> sheets;
    // The flag stays with its sheet until Write; only tile styles set it.
    for (const auto& style : TileArt::Styles()) sheets.push_back({TileArt::BuildSheet(style), true});
    for (const auto& kind : ActorArt::Kinds()) sheets.push_back({ActorArt::BuildSheet(kind), false});
    sheets.push_back({ItemArt::BuildSheet(), false});
    sheets.push_back({FxArt::BuildSheet(), false});
    sheets.push_back({UiArt::BuildSheet(), false});
    return sheets;
}

std::vector<std::string> ArtGenerator::WriteAll(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::string list;
    for (const auto& built : BuildAll()) {
        built.sheet.Write(folder, built.isTileset);
        names.push_back(built.sheet.Name());
        list += built.sheet.Name() + "\n";
    }
    // Comes after the loop, so the list names only sheets whose Write has returned, one per line
    // in build order. The icon is not listed.
    Files::WriteAtomic(folder / "sheets.txt", list);
    // The desktop's icon of the game, for its installed menu entry.
    AppIcon::Write(folder);
    return names;
}

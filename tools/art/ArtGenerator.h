#pragma once
// The whole generated art set: every sheet of the tile, actor, item, effect and interface
// tables, built in a fixed order from fixed seeds, so that the same program writes the same
// bytes on every run and every machine (no clock, no machine-dependent maths).

#include <filesystem>
#include <vector>

#include "tools/art/SheetWriter.h"

namespace ArtGenerator {
struct BuiltSheet {
    SheetWriter sheet;
    bool isTileset;  // also written as a tileset for the map editor
};

std::vector<BuiltSheet> BuildAll();
// Writes every sheet into the folder (made when missing) and a list of the sheet names,
// "sheets.txt", one a line, and the game's icon (AppIcon); returns the sheet names in order.
std::vector<std::string> WriteAll(const std::filesystem::path& folder);
}  // namespace ArtGenerator

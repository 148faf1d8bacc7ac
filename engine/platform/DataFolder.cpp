/*
 * Settles the data folder once and keeps it for the rest of the process, creating it on the way.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <optional>

namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& Current() {
    static std::optional<fs::path> folder;
    return folder;
}
}  // namespace

fs::path DataFolder::Default() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "herobase";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "herobase";
    return fs::current_path() / "herobase-data";
}

const fs::path& DataFolder::Path() {
    if (!Current()) Set(Default());
    return *Current();
}

void DataFolder::Set(fs::path folder) {
    fs::create_directories(folder);
    // Stored as an absolute path, so a later change of working directory does not move the folder.
    Current() = fs::absolute(folder);
}

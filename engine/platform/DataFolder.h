#pragma once
// Where the game keeps saves, preferences and logs: $XDG_DATA_HOME/herobase, else
// ~/.local/share/herobase; the command line may point it elsewhere (--data-dir).

#include <filesystem>

namespace DataFolder {
std::filesystem::path Default();
// The folder in use; `Default()` until `Set` is called. Created on first use.
const std::filesystem::path& Path();
void Set(std::filesystem::path folder);
}  // namespace DataFolder

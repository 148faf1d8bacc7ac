#pragma once
// Where the game's read-only files are: the authored data (definitions, templates, animation
// controllers, levels; `data/` of the source tree) and the generated art and sound (made by the
// generators in `tools/` into the build folder). The environment variables HEROBASE_DATA and
// HEROBASE_GENERATED point elsewhere, for an installed game or a test.

#include <filesystem>

namespace Resources {
std::filesystem::path DataFolder();
// Holds `art/` (sprite sheets: PNG with a JSON index) and `sound/` (WAV effects and music).
std::filesystem::path GeneratedFolder();
inline std::filesystem::path ArtFolder() { return GeneratedFolder() / "art"; }
inline std::filesystem::path SoundFolder() { return GeneratedFolder() / "sound"; }
// Tests point the folders somewhere else; an empty path restores the default.
void OverrideDataFolder(std::filesystem::path folder);
void OverrideGeneratedFolder(std::filesystem::path folder);
}  // namespace Resources

#pragma once
// The game's icon for the desktop's menus and launchers: a sword over a shield on a round green
// badge, drawn on 32 x 32 pixels and written four times as large ("herobase.png", 128 x 128), so
// that the pixels stay crisp at the sizes desktops show.

#include <filesystem>

#include "tools/art/PixelCanvas.h"

namespace AppIcon {
inline constexpr int Size = 128;
inline constexpr const char* FileName = "herobase.png";
PixelCanvas Draw();
// Writes `<folder>/herobase.png`; returns the file.
std::filesystem::path Write(const std::filesystem::path& folder);
}  // namespace AppIcon

/*
 * Paints a small badge in layers, enlarges it block by block without blending, and saves the
 * result as a PNG.
 */
#include "tools/art/AppIcon.h"

#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "tools/art/ItemArt.h"

namespace {
constexpr int Pixels = 32;
// 128 / 32 = 4. Size must stay a multiple of Pixels, or the division drops the remainder and the
// blocks leave a strip unpainted at the right and bottom.
constexpr int Scale = AppIcon::Size / Pixels;

PixelCanvas Badge() {
    PixelCanvas c(Pixels, Pixels);
    c.ShadeEllipse(15.5f, 15.5f, 15.f, 15.f, Hex(0x8ad86a), Hex(0x4aa84a), Hex(0x2a6a3a));
    c.Ring(15.5f, 15.5f, 15.5f, 14.f, Hex(0x1c1a2a));
    c.Draw(ItemArt::Draw("chest"), 8, 10);  // the hero's armour, behind the blade
    c.Draw(ItemArt::Draw("sword"), 4, 4);
    return c;
}
}  // namespace

PixelCanvas AppIcon::Draw() {
    const PixelCanvas small = Badge();
    PixelCanvas large(Size, Size);
    // Pixel (31, 31) fills the block from (124, 124) to (127, 127).
    for (int y = 0; y < Pixels; ++y)
        for (int x = 0; x < Pixels; ++x) large.FillRect(x * Scale, y * Scale, Scale, Scale, small.Get(x, y));
    return large;
}

std::filesystem::path AppIcon::Write(const std::filesystem::path& folder) {
    const PixelCanvas icon = Draw();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / FileName;
    Texture("herobase", icon.Width(), icon.Height(), icon.Pixels()).SavePng(file);
    return file;
}

#pragma once
// The item icon sheet "items": one 16 x 16 icon per item look, pivot in the centre, outlined,
// lit from the upper left like every other sheet.
//
// The first rows are the plain looks (wood, gel, sword, gem, ...) that interface pictures and
// tests name; then one icon per item of the game, named after it ("slime_bow" for the slime
// bow), made of a shape, a palette and a mark (ItemLooks.h).
//
// Adding an icon: add a row to ItemArt::Icons() with its sprite name and its drawer (a drawer
// paints on a 16 x 16 canvas, leaving the outermost pixels free for the outline); an item of an
// existing kind takes that kind's shape with its set's palette and mark.

#include <functional>
#include <string>
#include <vector>

#include "tools/art/PixelCanvas.h"
#include "tools/art/SheetWriter.h"

struct ItemIcon {
    std::string name;
    std::function<void(PixelCanvas&)> draw;
};

namespace ItemArt {
inline constexpr int IconSize = 16;
const std::vector<ItemIcon>& Icons();
// The icon with that name, outlined, on a 16 x 16 canvas; throws std::out_of_range for none.
PixelCanvas Draw(const std::string& name);
SheetWriter BuildSheet();
}  // namespace ItemArt

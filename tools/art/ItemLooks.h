#pragma once
// The item looks made of parts: a shape per kind of item (bow, pick, helmet, ...), painted in
// the palette of its material or set, with a mark of that set laid over it (slime drips,
// hedgehog spikes, spider legs, ...). A slime helmet and a frog helmet share the helmet's shape
// but never its colours or its mark, so the icons of one slot read apart at a glance.
//
// Shapes paint inside the 16 x 16 icon leaving the outermost pixels free for the outline; marks
// read the painted shape (its edges, its inside) and add to it, so any mark fits any shape.

#include "tools/art/PixelCanvas.h"

struct IconPalette {
    Rgba light, base, dark;  // the material lit, plain and shaded
    Rgba accent;             // what its mark is drawn in
};

enum class IconShape {
    // Gear of the hero.
    Bow, Pick, Staff, Helmet, Chest, Boots,
    // Monster weapons.
    Pusher, Tongue, Spitter, NeedleThrower, Fangs, Swirl, Launcher,
    // Materials.
    Gel, Log, Rock, Fish, Frog, Bee, Grasshopper, Needles, Pelt, Fly, PaperPlane, Web, Hand,
    // Ammunition.
    Arrow, Ball, Shard, Dart, Puddle,
};

enum class IconMark { None, Drip, Moss, Scales, Stripes, Spikes, Eyes, Legs, Runes, Sockets, Folds, Wings, Rings, Shine, Antennae };

namespace ItemLooks {
void Paint(PixelCanvas& c, IconShape shape, const IconPalette& palette, IconMark mark);
}  // namespace ItemLooks

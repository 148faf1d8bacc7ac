/*
 * Paints the item icons in code and gathers them into the "items" sheet. One table pairs each icon
 * name with a drawing routine, which is either a painter here that places its pixels by hand or a
 * closure that passes a shape, a palette and a mark to ItemLooks. To draw an icon, its name is
 * looked up in the table, the routine runs on a new canvas and the dark outline goes on last.
 * Building the sheet repeats this for the whole table, in table order. The state kept here is
 * constant: the colours, and the table that is made on first use.
 */
#include "tools/art/ItemArt.h"

#include <stdexcept>

#include "tools/art/ItemLooks.h"

namespace {
// Used by Draw alone, which puts it round each finished icon, so the painters below leave it out.
// The effects art keeps its own constant with the same value; a change here does not reach it.
const Rgba Outline = Hex(0x1c1a2a);
const Rgba White = Hex(0xffffff);
// The painters take the steel, wood and gold tones by name, but SteelSet, WoodSet and ApohSet
// further down spell out the same light, base and dark values again. A changed tone has to be
// changed there too if both kinds of icon are to keep matching.
const Rgba Steel = Hex(0xc8d0dc), SteelLight = Hex(0xf4f8ff), SteelDark = Hex(0x7a8494);
const Rgba Wood = Hex(0x9a6438), WoodLight = Hex(0xc88a52), WoodDark = Hex(0x6a4224);
const Rgba Gold = Hex(0xf4c430), GoldLight = Hex(0xfff0a0), GoldDark = Hex(0xb8862a);

// The base colour goes down first and the bands cover parts of it: the bark fills rows 5 to 11,
// the light band takes 5 and 6, the dark one 10 and 11, which leaves the base on rows 7 to 9. Only
// "wood" uses this painter; "dark_wood" goes through ItemLooks with Sh::Log and does not follow
// changes made here.
void Log(PixelCanvas& c) {
    c.FillRect(2, 5, 11, 7, Wood);
    c.FillRect(2, 5, 11, 2, WoodLight);
    c.FillRect(2, 10, 11, 2, WoodDark);
    c.Line(4, 8, 9, 8, WoodDark);
    // The cut end must follow the bark because it overlaps it: it spans about x 10 to 15, while
    // the bark stops at column 12.
    c.ShadeEllipse(12.5f, 8.5f, 2.5f, 3.5f, Hex(0xf0d098), Hex(0xe0b878), Hex(0xc09058));
    c.Set(12, 8, WoodDark);
    c.Set(12, 9, WoodDark);
    c.Set(6, 4, Hex(0x5aa83c));  // a leaf still on it
    c.Set(7, 3, Hex(0x7cc850));
}

// The smaller stone is painted second so that it lies in front of the big one at the lower right.
void Rock(PixelCanvas& c) {
    c.ShadeEllipse(7.5f, 9, 5.5f, 4.5f, Hex(0xd8d8e0), Hex(0x9a9aa4), Hex(0x64646e));
    c.ShadeEllipse(11, 11, 3, 2.5f, Hex(0xc8c8d0), Hex(0x8a8a94), Hex(0x5a5a64));
    c.Line(6, 7, 8, 10, Hex(0x64646e));
}

void Gel(PixelCanvas& c) {
    // A wobbling drop of slime.
    c.ShadeEllipse(8, 10, 5, 4, Hex(0xb8f8a0, 235), Hex(0x5cc84a, 235), Hex(0x34903a, 235));
    // The narrow upper part reaches down into the body, and the single pixel on row 3 ends it in a
    // point, so the drop tapers without a gap.
    c.FillEllipse(8, 6, 2.5f, 2.5f, Hex(0x5cc84a, 235));
    c.Set(8, 3, Hex(0x5cc84a, 235));
    c.Set(6, 8, White);
    c.Set(6, 9, White);
}

void Fish(PixelCanvas& c) {
    c.ShadeEllipse(7, 8, 5, 3.2f, Hex(0xb8e0a0), Hex(0x6aa85a), Hex(0x3e7040));
    c.FillRect(7, 10, 4, 1, Hex(0xe8f4d8));
    // The strokes fan out from one root at (12, 8) and end in column 14 on rows 5, 8 and 11 for k
    // = 0, 1 and 2.
    for (int k = 0; k < 3; ++k) c.Line(12, 8, 14, 5 + k * 3, Hex(0x4e8a4a));  // tail
    c.Set(13, 8, Hex(0x4e8a4a));
    c.Line(5, 5, 8, 4, Hex(0x3e7040));  // back fin
    c.Set(4, 7, White);
    c.Set(4, 8, Hex(0x1a1420));
    c.Set(2, 9, Hex(0x3e7040));
}

void Honey(PixelCanvas& c) {
    // A pot of honey with a drip.
    c.ShadeEllipse(8, 10, 5, 4.5f, Hex(0xe8b070), Hex(0xc08040), Hex(0x8a5424));
    // The honey is painted over the top of the pot, so it has to come after it. The drip below is
    // two pixels wide on rows 7 to 9 and narrows to one on row 10.
    c.FillRect(4, 4, 8, 3, Hex(0xf4c430));
    c.FillRect(4, 4, 8, 1, Hex(0xfff0a0));
    c.FillRect(5, 7, 2, 3, Hex(0xf4c430));
    c.Set(5, 10, Hex(0xf4c430));
    c.FillRect(8, 9, 3, 2, Hex(0xfbe8c8));  // label
}

void Sword(PixelCanvas& c) {
    // Blade up to the upper right, lit edge on the upper side.
    for (int k = 0; k < 8; ++k) {
        // Each step moves one pixel right and one up, giving three diagonals side by side: x + y
        // is 14 for the lit edge, 15 for the middle and 16 for the shaded edge. They never
        // overlap, so the order of these three calls does not matter.
        c.Set(5 + k, 10 - k, Steel);
        c.Set(6 + k, 10 - k, SteelDark);
        c.Set(5 + k, 9 - k, SteelLight);
    }
    // The loop ends with its middle pixel at (12, 3); this one carries that diagonal one step
    // further to form the point.
    c.Set(13, 2, SteelLight);
    c.Line(2, 9, 6, 13, GoldDark);  // cross guard
    c.Line(3, 9, 6, 12, Gold);
    c.Line(2, 13, 4, 11, WoodDark);  // grip
    c.Set(1, 14, Gold);
}

void Pistol(PixelCanvas& c) {
    const Rgba body = Hex(0x5a6070), dark = Hex(0x3a3e4a), light = Hex(0x8a92a4);
    c.FillRect(2, 5, 11, 4, body);
    c.FillRect(2, 5, 11, 1, light);
    // Covers the last column of the body, 12, and sticks out one column beyond it.
    c.FillRect(12, 5, 2, 2, dark);  // muzzle
    c.FillRect(3, 9, 4, 5, WoodDark);
    c.FillRect(3, 9, 1, 5, Wood);
    c.Line(8, 9, 9, 11, dark);  // trigger guard
    c.Set(7, 11, dark);
    c.Set(4, 4, dark);  // sight
}

void Axe(PixelCanvas& c) {
    // Two parallel lines one pixel apart make the haft, the lighter one on the right. The staff
    // and the spear build their shafts in the same way.
    c.Line(3, 14, 10, 3, WoodDark);
    c.Line(4, 14, 11, 3, Wood);
    // A curved blade on one side of the haft, its edge lit.
    for (int y = 2; y <= 9; ++y) {
        // The blade's width falls off with the square of the distance from row 5, in whole-number
        // division. Row 2 has dy = -3 and reach 4 - 9 / 4 = 2, row 5 has the full reach of 4, and
        // row 9 has dy = 4 and reach 0, a single pixel.
        const int dy = y - 5;
        const int reach = 4 - (dy * dy) / 4;
        // The shade is chosen from x before the shift, so the lit edge stays on the last pixel of
        // its row. The shift of (y - 2) / 3 moves lower rows left, the way the haft leans: on row
        // 5, x runs from 11 to 15 but is drawn at 10 to 14, with the light at 14.
        for (int x = 11; x <= 11 + reach; ++x) c.Set(x - (y - 2) / 3, y, x == 11 + reach ? SteelLight : x > 12 ? Steel : SteelDark);
    }
    c.FillRect(9, 2, 2, 4, SteelDark);  // the back of the head
}

void Helmet(PixelCanvas& c) {
    c.ShadeEllipse(8, 9, 6, 6, SteelLight, Steel, SteelDark);
    // The dome starts as a full ball over rows 3 to 15; this cuts away everything from row 10
    // down. The rim is painted on rows 10 and 11 and so has to come after the cut.
    c.ClearRect(1, 10, 15, 6);
    c.FillRect(2, 10, 12, 2, SteelDark);
    c.FillRect(2, 10, 12, 1, Steel);
    c.FillRect(7, 2, 2, 3, Hex(0xd84a3a));  // plume
    c.Set(9, 2, Hex(0xf07a5a));
}

void Chest(PixelCanvas& c) {
    c.FillRect(3, 3, 10, 10, Steel);
    c.FillRect(3, 3, 3, 10, SteelLight);
    c.FillRect(11, 3, 2, 10, SteelDark);
    c.FillRect(1, 3, 2, 4, SteelDark);  // shoulder plates
    c.FillRect(13, 3, 2, 4, SteelDark);
    // Must follow the breastplate, since it removes pixels of its top row: columns 6 to 9 of row 3
    // become empty again.
    c.ClearRect(6, 2, 4, 2);  // neck opening
    c.Line(8, 5, 8, 11, SteelDark);
    c.FillRect(3, 12, 10, 1, WoodDark);  // belt
    c.Set(8, 12, Gold);
}

void Boots(PixelCanvas& c) {
    const Rgba leather = Hex(0x8a5a34), light = Hex(0xb47a48), dark = Hex(0x5a3a20);
    // The second boot is the same drawing moved six columns right and one row down. The feet are
    // five wide, covering columns 2 to 6 and 8 to 12, so one column stays free between them.
    for (int b = 0; b < 2; ++b) {
        const int x = 2 + b * 6;
        c.FillRect(x, 4 + b, 3, 7, leather);
        c.FillRect(x, 4 + b, 1, 7, light);
        // The foot starts on the last row of the shaft, so the two join. For the first boot the
        // shaft ends on row 10, the foot covers rows 10 to 12 and the sole darkens row 12.
        c.FillRect(x, 11 + b - 1, 5, 3, leather);
        c.FillRect(x, 13 + b - 1, 5, 1, dark);
        c.FillRect(x, 4 + b, 3, 1, dark);
    }
}

void Gem(PixelCanvas& c) {
    // A cut gem: crown facets lit, pavilion shaded.
    const Rgba base = Hex(0x3ad0e8), light = Hex(0xb4f4ff), dark = Hex(0x1a7a9a), deep = Hex(0x125a7a);
    // The crown widens by one pixel on each side per row: columns 6 to 9 on row 3, then 5 to 10, 4
    // to 11, and 3 to 12 on row 6.
    for (int y = 3; y <= 6; ++y)
        for (int x = 3 - (y - 3) + 3; x <= 12 + (y - 3) - 3; ++x) c.Set(x, y, y == 3 ? light : base);
    // The lower part narrows by one pixel on each side per row, from columns 2 to 13 on row 7 to
    // the two pixels 7 and 8 on row 12. The left half takes the lighter of the two dark tones.
    for (int y = 7; y <= 13; ++y) {
        const int half = 6 - (y - 7);
        for (int x = 8 - half; x < 8 + half; ++x) c.Set(x, y, x < 8 ? dark : deep);
    }
    // Replaces row 6 of the crown with a brighter band, as wide as the row below it, so that the
    // two parts meet without a step. The glint after it ends on this row and would be painted over
    // if it came first.
    c.FillRect(2, 6, 12, 1, base.Scaled(1.1f));
    c.Line(5, 4, 4, 6, light);
    c.Set(6, 4, White);
}

void Coin(PixelCanvas& c) {
    // Disc first, then the ring and the bar pressed into it: the bar covers columns 7 and 8 on
    // rows 6 to 9, inside the ring.
    c.ShadeEllipse(8, 8, 6, 6, GoldLight, Gold, GoldDark);
    c.Ring(8, 8, 4.2f, 3.2f, GoldDark);
    c.FillRect(7, 6, 2, 4, GoldDark);
    c.Set(6, 5, White);
}

void Bow(PixelCanvas& c) {
    for (int y = 2; y <= 13; ++y) {
        const int dy = y - 8;
        const int x = 9 - (dy * dy) / 8;
        c.Set(x, y, Wood);
        c.Set(x - 1, y, WoodLight);
    }
    c.Line(9, 2, 9, 13, Hex(0xe8e4dc));  // string
}

void Staff(PixelCanvas& c) {
    c.Line(3, 14, 10, 5, WoodDark);
    c.Line(4, 14, 11, 5, Wood);
    // The orb follows the shaft so that it covers the shaft's upper end.
    c.ShadeEllipse(11.5f, 4, 2.8f, 2.8f, Hex(0xf0b0ff), Hex(0xb04ae0), Hex(0x6a2a9a));
    c.Set(11, 3, White);
}

void Spear(PixelCanvas& c) {
    c.Line(2, 14, 10, 6, WoodDark);
    c.Line(3, 14, 11, 6, Wood);
    // The head begins on the row above the shaft's end. The lit pixel at (11, 3) lies inside this
    // rectangle, so it has to be set afterwards.
    c.FillRect(11, 3, 2, 3, Steel);
    c.Set(13, 2, SteelLight);
    c.Set(11, 3, SteelLight);
    c.Set(10, 5, SteelDark);
}

// ---- the palettes of the materials and sets: light, base, dark, and the colour of the mark
using Sh = IconShape;
using Mk = IconMark;
// SlimeSet, StumpSet, RuneSet, FlySet, FishSet and AcidSet share tones with the matching shots in
// the effects art, which writes them out again as its own values. Recolouring a set here leaves
// its shot in the old colours until that is edited too.
const IconPalette SlimeSet{Hex(0xb8f8a0), Hex(0x5cc84a), Hex(0x34903a), Hex(0x8ae070)};
const IconPalette StoneSet{Hex(0xd8d8e0), Hex(0x9a9aa4), Hex(0x64646e), Hex(0x6aa84a)};
const IconPalette BassSet{Hex(0xa8d8f0), Hex(0x4a90c0), Hex(0x2a5a8a), Hex(0xd8f0ff)};
const IconPalette HopperSet{Hex(0xb4e27a), Hex(0x6cbc3a), Hex(0x3e6a24), Hex(0xe85030)};
const IconPalette FrogSet{Hex(0xc8d890), Hex(0x7a9a3a), Hex(0x5a5a2a), Hex(0x9ad04a)};
const IconPalette BeeSet{Hex(0xffe47a), Hex(0xf4c430), Hex(0xb8862a), Hex(0x2a1e14)};
const IconPalette NeedleSet{Hex(0xe8d8c0), Hex(0xa88a6a), Hex(0x5a4232), Hex(0x3a2a20)};
const IconPalette HedgehogSet{Hex(0xc8b09a), Hex(0x7a5a42), Hex(0x3a2a20), Hex(0xe8c8a0)};
const IconPalette ApohSet{Hex(0xfff0a0), Hex(0xf4c430), Hex(0xb8862a), Hex(0xd070ff)};
const IconPalette StumpSet{Hex(0xe8c890), Hex(0xa87a4a), Hex(0x6a4224), Hex(0x4a2e18)};
const IconPalette RuneSet{Hex(0xb4baa4), Hex(0x7a8070), Hex(0x4e5448), Hex(0x5ae0ff)};
const IconPalette BoneSet{Hex(0xfffbe8), Hex(0xe0d8c0), Hex(0xa89c80), Hex(0x5a4632)};
const IconPalette SkullSet{Hex(0xf4f0e0), Hex(0xd0c8b0), Hex(0x8a8070), Hex(0x2a2430)};
const IconPalette PaperSet{Hex(0xffffff), Hex(0xece8dc), Hex(0xb0a898), Hex(0x4a90e0)};
const IconPalette FlySet{Hex(0x7aa08a), Hex(0x4a6a5a), Hex(0x2a3a34), Hex(0xb8e8ff)};
const IconPalette FishSet{Hex(0xa8e0ff), Hex(0x3a8ad8), Hex(0x1e4a8a), Hex(0xffd84a)};
const IconPalette SpiderSet{Hex(0x6a4a7a), Hex(0x3a2a4a), Hex(0x1e1628), Hex(0x9a5ab8)};
const IconPalette SilkSet{Hex(0xf0f0f8), Hex(0xc8c8d8), Hex(0x8a8aa0), Hex(0x9a5ab8)};
const IconPalette WoodSet{Hex(0xc88a52), Hex(0x9a6438), Hex(0x6a4224), Hex(0xf0d098)};
const IconPalette DarkWoodSet{Hex(0x8a7458), Hex(0x5a4632), Hex(0x3a2c1e), Hex(0xb8a47a)};
const IconPalette GreenGelSet{Hex(0xc0d470), Hex(0x7a9a3a), Hex(0x4e6a24), Hex(0xa8c050)};
// Has the same light, base and dark as RuneSet, so only the mark's colour sets the two apart.
// SwampSet and GreenGelSet are related in the same way.
const IconPalette StrangeStoneSet{Hex(0xb4baa4), Hex(0x7a8070), Hex(0x4e5448), Hex(0x9ab03a)};
const IconPalette IronFrogSet{Hex(0xd0d8e0), Hex(0x8a94a4), Hex(0x505a6a), Hex(0xe05a7a)};
const IconPalette HamsterSet{Hex(0xfbe8c8), Hex(0xd89a52), Hex(0x8a5a30), Hex(0xf4a0a0)};
const IconPalette RedSet{Hex(0xff9a7a), Hex(0xe04a3a), Hex(0xa02a2a), Hex(0xffd84a)};
const IconPalette AcidSet{Hex(0xe0ff9a), Hex(0x9ae03a), Hex(0x5a9a1a), Hex(0xc8ff5a)};
const IconPalette DarkSet{Hex(0x8a80a0), Hex(0x3a3444), Hex(0x1a1620), Hex(0xa89890)};
const IconPalette SwampSet{Hex(0xc0d470), Hex(0x7a9a3a), Hex(0x4e6a24), Hex(0x8a4a2a)};
const IconPalette MinibossFrogSet{Hex(0xe0f0a0), Hex(0x3a8a6a), Hex(0x1e5a3a), Hex(0xff5a8a)};
const IconPalette SteelSet{Hex(0xf4f8ff), Hex(0xc8d0dc), Hex(0x7a8494), Hex(0xd84a3a)};

// Turns a shape, a palette and a mark into a table entry. Nothing is painted yet; the work waits
// in the closure until Draw runs it.
ItemIcon Look(std::string name, IconShape shape, const IconPalette& palette, IconMark mark = IconMark::None) {
    // The palette comes in by reference but is captured by value. That copy is needed, because
    // some table entries pass a temporary IconPalette that is gone long before the icon is drawn.
    return {std::move(name), [shape, palette, mark](PixelCanvas& c) { ItemLooks::Paint(c, shape, palette, mark); }};
}
}  // namespace

// Gives out the one shared table by reference, without copying it. To add an icon, add an entry
// here; BuildSheet then picks it up by itself.
const std::vector<ItemIcon>& ItemArt::Icons() {
    // Filled once, on the first call, and constant from then on. Names have to be unique, because
    // Draw stops at the first match and a second entry of the same name would come out with the
    // first one's picture. The order of the entries is the order in which they are added to the
    // sheet, so inserting one in the middle shifts those after it.
    static const std::vector<ItemIcon> icons{
        // The plain looks.
        {"wood", Log},     {"stone", Rock},   {"gel", Gel},       {"fish", Fish},     {"honey", Honey},
        {"sword", Sword},  {"pistol", Pistol}, {"axe", Axe},      {"helmet", Helmet}, {"chest", Chest},
        {"boots", Boots},  {"gem", Gem},      {"coin", Coin},     {"bow", Bow},       {"staff", Staff},
        {"spear", Spear},
        // Materials of the meadow and the swamp.
        Look("bass", Sh::Fish, BassSet, Mk::Scales),
        Look("frog", Sh::Frog, FrogSet),
        Look("bee", Sh::Bee, BeeSet),
        Look("grasshopper", Sh::Grasshopper, HopperSet),
        Look("needle", Sh::Needles, NeedleSet),
        Look("skin", Sh::Pelt, HamsterSet),
        Look("fly", Sh::Fly, FlySet),
        Look("plane", Sh::PaperPlane, PaperSet),
        Look("green_gel", Sh::Gel, GreenGelSet),
        Look("dark_wood", Sh::Log, DarkWoodSet),
        Look("strange_stone", Sh::Rock, StrangeStoneSet, Mk::Runes),
        Look("web", Sh::Web, SilkSet),
        Look("iron_frog_skin", Sh::Pelt, IronFrogSet, Mk::Scales),
        Look("skeletal_hand", Sh::Hand, BoneSet),
        // The starting tool.
        Look("start_tool", Sh::Pick, WoodSet),
        // The hero's progression, set by set.
        Look("slime_bow", Sh::Bow, SlimeSet, Mk::Drip),
        Look("slime_tool", Sh::Pick, SlimeSet, Mk::Drip),
        Look("slime_helmet", Sh::Helmet, SlimeSet, Mk::Drip),
        Look("slime_chest", Sh::Chest, SlimeSet, Mk::Drip),
        Look("slime_boots", Sh::Boots, SlimeSet, Mk::Drip),
        Look("stone_bow", Sh::Bow, StoneSet, Mk::Moss),
        Look("stone_tool", Sh::Pick, StoneSet, Mk::Moss),
        Look("bass_bow", Sh::Bow, BassSet, Mk::Scales),
        Look("bass_tool", Sh::Pick, BassSet, Mk::Scales),
        Look("bass_helmet", Sh::Helmet, BassSet, Mk::Scales),
        Look("bass_chest", Sh::Chest, BassSet, Mk::Scales),
        Look("bass_boots", Sh::Boots, BassSet, Mk::Scales),
        Look("hopper_bow", Sh::Bow, HopperSet, Mk::Antennae),
        Look("hopper_tool", Sh::Pick, HopperSet, Mk::Antennae),
        Look("frog_bow", Sh::Bow, FrogSet, Mk::Eyes),
        Look("frog_tool", Sh::Pick, FrogSet, Mk::Eyes),
        Look("frog_helmet", Sh::Helmet, FrogSet, Mk::Eyes),
        Look("frog_chest", Sh::Chest, FrogSet, Mk::Eyes),
        Look("frog_boots", Sh::Boots, FrogSet, Mk::Eyes),
        Look("bee_bow", Sh::Bow, BeeSet, Mk::Stripes),
        Look("needle_tool", Sh::Pick, NeedleSet, Mk::Spikes),
        Look("player_hedgehog_weapon", Sh::Staff, HedgehogSet, Mk::Spikes),
        Look("apoh_bow", Sh::Bow, ApohSet, Mk::Shine),
        Look("hedgehog_tool", Sh::Pick, HedgehogSet, Mk::Spikes),
        Look("hedgehog_helmet", Sh::Helmet, HedgehogSet, Mk::Spikes),
        Look("hedgehog_chest", Sh::Chest, HedgehogSet, Mk::Spikes),
        Look("hedgehog_boots", Sh::Boots, HedgehogSet, Mk::Spikes),
        Look("stump_bow", Sh::Bow, StumpSet, Mk::Rings),
        Look("log_blade_tool", Sh::Pick, StumpSet, Mk::Rings),
        Look("stump_helmet", Sh::Helmet, StumpSet, Mk::Rings),
        Look("stump_chest", Sh::Chest, StumpSet, Mk::Rings),
        Look("stump_boots", Sh::Boots, StumpSet, Mk::Rings),
        Look("rune_bow", Sh::Bow, RuneSet, Mk::Runes),
        Look("y_tool", Sh::Pick, RuneSet, Mk::Runes),
        Look("bone_bow", Sh::Bow, BoneSet, Mk::Sockets),
        Look("skeletal_tool", Sh::Pick, BoneSet, Mk::Sockets),
        Look("skull_helmet", Sh::Helmet, SkullSet, Mk::Sockets),
        Look("skull_chest", Sh::Chest, SkullSet, Mk::Sockets),
        Look("skull_boots", Sh::Boots, SkullSet, Mk::Sockets),
        Look("paper_bow", Sh::Bow, PaperSet, Mk::Folds),
        Look("origami_z_tool", Sh::Pick, PaperSet, Mk::Folds),
        Look("fly_bow", Sh::Bow, FlySet, Mk::Wings),
        Look("fly_larva_tool", Sh::Pick, FlySet, Mk::Wings),
        Look("fly_helmet", Sh::Helmet, FlySet, Mk::Wings),
        Look("fly_chest", Sh::Chest, FlySet, Mk::Wings),
        Look("fly_boots", Sh::Boots, FlySet, Mk::Wings),
        Look("fish_bow", Sh::Bow, FishSet, Mk::Scales),
        Look("sad_fish_tool", Sh::Pick, FishSet, Mk::Scales),
        Look("spider_bow", Sh::Bow, SpiderSet, Mk::Legs),
        Look("spider_tool", Sh::Pick, SpiderSet, Mk::Legs),
        Look("spider_helmet", Sh::Helmet, SpiderSet, Mk::Legs),
        Look("spider_chest", Sh::Chest, SpiderSet, Mk::Legs),
        Look("spider_boots", Sh::Boots, SpiderSet, Mk::Legs),
        // The weapons monsters fight with.
        Look("slime_pusher", Sh::Pusher, SlimeSet),
        Look("slime_red_pusher", Sh::Pusher, RedSet),
        Look("swamp_slime_pusher", Sh::Pusher, SwampSet),
        Look("swamp_slime_dark_pusher", Sh::Pusher, DarkSet),
        Look("hamster_weapon", Sh::Spitter, HamsterSet),
        Look("hamster_red_weapon", Sh::Spitter, RedSet),
        Look("hedgehog_weapon", Sh::NeedleThrower, HedgehogSet),
        Look("hedgehog_dark_weapon", Sh::NeedleThrower, DarkSet),
        Look("epic_boss_hedgehog_weapon", Sh::NeedleThrower, ApohSet, Mk::Shine),
        Look("epic_boss_hamster_weapon", Sh::Spitter, ApohSet, Mk::Shine),
        Look("epic_boss_hedgehog_launcher", Sh::Launcher, HedgehogSet, Mk::Shine),
        Look("frog_simple_tongue", Sh::Tongue, FrogSet),
        Look("frog_steel_tongue", Sh::Tongue, IronFrogSet),
        Look("frog_miniboss_tongue", Sh::Tongue, MinibossFrogSet, Mk::Shine),
        Look("frog_boss_tongue", Sh::Tongue, SpiderSet, Mk::Shine),
        Look("spider_simple_weapon", Sh::Fangs, IconPalette{Hex(0xf4f0e0), Hex(0x6a4a3a), Hex(0x3a2a22), Hex(0xff4a3a)}),
        Look("spider_dark_weapon", Sh::Fangs, IconPalette{Hex(0xf4f0e0), Hex(0x3a2a4a), Hex(0x1e1628), Hex(0x7aff5a)}),
        Look("spider_miniboss_weapon", Sh::Fangs, IconPalette{Hex(0xfff0a0), Hex(0x5a2a3a), Hex(0x2a1420), Hex(0xffe040)}, Mk::Shine),
        Look("inversion_weapon", Sh::Swirl, SpiderSet),
        // Ammunition.
        Look("arrow", Sh::Arrow, SteelSet),
        Look("slime_bullet", Sh::Ball, SlimeSet),
        Look("hamster_bullet", Sh::Ball, AcidSet, Mk::Drip),
        Look("hedgehog_bullet", Sh::Needles, HedgehogSet),
        Look("stump_bullet", Sh::Shard, StumpSet),
        Look("rune_bullet", Sh::Shard, RuneSet),
        Look("paper_bullet", Sh::Dart, PaperSet),
        Look("fly_bullet", Sh::Ball, FlySet, Mk::Wings),
        Look("fish_bullet", Sh::Fish, FishSet),
        Look("spider_bullet", Sh::Ball, SpiderSet, Mk::Legs),
        Look("spider_web_trap", Sh::Web, SilkSet, Mk::Legs),
        Look("slime_bubbles", Sh::Puddle, GreenGelSet),
    };
    return icons;
}

// Finds the entry by a linear search with an exact, case-sensitive match, and returns a new canvas
// on each call.
PixelCanvas ItemArt::Draw(const std::string& name) {
    for (const auto& icon : Icons()) {
        if (icon.name != name) continue;
        PixelCanvas c(IconSize, IconSize);
        icon.draw(c);
        // Comes after the painter, so that the outline follows the complete shape, including any
        // parts that were cut out again.
        c.Outline(Outline);
        return c;
    }
    // An unknown name is an error, not an empty icon: the search falls through to here and the
    // message carries the name. BuildSheet cannot cause this, as it takes its names from the same
    // table.
    throw std::out_of_range("no item icon " + name);
}

SheetWriter ItemArt::BuildSheet() {
    SheetWriter sheet("items", IconSize, IconSize, 16);
    // Goes through Draw instead of calling icon.draw directly, because Draw makes the canvas and
    // adds the outline. The pivot is the icon's centre.
    for (const auto& icon : Icons()) sheet.Add(icon.name, Draw(icon.name), {0.5f, 0.5f});
    return sheet;
}

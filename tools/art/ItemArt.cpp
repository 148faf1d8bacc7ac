#include "tools/art/ItemArt.h"

#include <stdexcept>

namespace {
const Rgba Outline = Hex(0x1c1a2a);
const Rgba White = Hex(0xffffff);
const Rgba Steel = Hex(0xc8d0dc), SteelLight = Hex(0xf4f8ff), SteelDark = Hex(0x7a8494);
const Rgba Wood = Hex(0x9a6438), WoodLight = Hex(0xc88a52), WoodDark = Hex(0x6a4224);
const Rgba Gold = Hex(0xf4c430), GoldLight = Hex(0xfff0a0), GoldDark = Hex(0xb8862a);

void Log(PixelCanvas& c) {
    c.FillRect(2, 5, 11, 7, Wood);
    c.FillRect(2, 5, 11, 2, WoodLight);
    c.FillRect(2, 10, 11, 2, WoodDark);
    c.Line(4, 8, 9, 8, WoodDark);
    c.ShadeEllipse(12.5f, 8.5f, 2.5f, 3.5f, Hex(0xf0d098), Hex(0xe0b878), Hex(0xc09058));
    c.Set(12, 8, WoodDark);
    c.Set(12, 9, WoodDark);
    c.Set(6, 4, Hex(0x5aa83c));  // a leaf still on it
    c.Set(7, 3, Hex(0x7cc850));
}

void Rock(PixelCanvas& c) {
    c.ShadeEllipse(7.5f, 9, 5.5f, 4.5f, Hex(0xd8d8e0), Hex(0x9a9aa4), Hex(0x64646e));
    c.ShadeEllipse(11, 11, 3, 2.5f, Hex(0xc8c8d0), Hex(0x8a8a94), Hex(0x5a5a64));
    c.Line(6, 7, 8, 10, Hex(0x64646e));
}

void Gel(PixelCanvas& c) {
    // A wobbling drop of slime.
    c.ShadeEllipse(8, 10, 5, 4, Hex(0xb8f8a0, 235), Hex(0x5cc84a, 235), Hex(0x34903a, 235));
    c.FillEllipse(8, 6, 2.5f, 2.5f, Hex(0x5cc84a, 235));
    c.Set(8, 3, Hex(0x5cc84a, 235));
    c.Set(6, 8, White);
    c.Set(6, 9, White);
}

void Fish(PixelCanvas& c) {
    c.ShadeEllipse(7, 8, 5, 3.2f, Hex(0xb8e0a0), Hex(0x6aa85a), Hex(0x3e7040));
    c.FillRect(7, 10, 4, 1, Hex(0xe8f4d8));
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
    c.FillRect(4, 4, 8, 3, Hex(0xf4c430));
    c.FillRect(4, 4, 8, 1, Hex(0xfff0a0));
    c.FillRect(5, 7, 2, 3, Hex(0xf4c430));
    c.Set(5, 10, Hex(0xf4c430));
    c.FillRect(8, 9, 3, 2, Hex(0xfbe8c8));  // label
}

void Sword(PixelCanvas& c) {
    // Blade up to the upper right, lit edge on the upper side.
    for (int k = 0; k < 8; ++k) {
        c.Set(5 + k, 10 - k, Steel);
        c.Set(6 + k, 10 - k, SteelDark);
        c.Set(5 + k, 9 - k, SteelLight);
    }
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
    c.FillRect(12, 5, 2, 2, dark);  // muzzle
    c.FillRect(3, 9, 4, 5, WoodDark);
    c.FillRect(3, 9, 1, 5, Wood);
    c.Line(8, 9, 9, 11, dark);  // trigger guard
    c.Set(7, 11, dark);
    c.Set(4, 4, dark);  // sight
}

void Axe(PixelCanvas& c) {
    c.Line(3, 14, 10, 3, WoodDark);
    c.Line(4, 14, 11, 3, Wood);
    // A curved blade on one side of the haft, its edge lit.
    for (int y = 2; y <= 9; ++y) {
        const int dy = y - 5;
        const int reach = 4 - (dy * dy) / 4;
        for (int x = 11; x <= 11 + reach; ++x) c.Set(x - (y - 2) / 3, y, x == 11 + reach ? SteelLight : x > 12 ? Steel : SteelDark);
    }
    c.FillRect(9, 2, 2, 4, SteelDark);  // the back of the head
}

void Helmet(PixelCanvas& c) {
    c.ShadeEllipse(8, 9, 6, 6, SteelLight, Steel, SteelDark);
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
    c.ClearRect(6, 2, 4, 2);  // neck opening
    c.Line(8, 5, 8, 11, SteelDark);
    c.FillRect(3, 12, 10, 1, WoodDark);  // belt
    c.Set(8, 12, Gold);
}

void Boots(PixelCanvas& c) {
    const Rgba leather = Hex(0x8a5a34), light = Hex(0xb47a48), dark = Hex(0x5a3a20);
    for (int b = 0; b < 2; ++b) {
        const int x = 2 + b * 6;
        c.FillRect(x, 4 + b, 3, 7, leather);
        c.FillRect(x, 4 + b, 1, 7, light);
        c.FillRect(x, 11 + b - 1, 5, 3, leather);
        c.FillRect(x, 13 + b - 1, 5, 1, dark);
        c.FillRect(x, 4 + b, 3, 1, dark);
    }
}

void Gem(PixelCanvas& c) {
    // A cut gem: crown facets lit, pavilion shaded.
    const Rgba base = Hex(0x3ad0e8), light = Hex(0xb4f4ff), dark = Hex(0x1a7a9a), deep = Hex(0x125a7a);
    for (int y = 3; y <= 6; ++y)
        for (int x = 3 - (y - 3) + 3; x <= 12 + (y - 3) - 3; ++x) c.Set(x, y, y == 3 ? light : base);
    for (int y = 7; y <= 13; ++y) {
        const int half = 6 - (y - 7);
        for (int x = 8 - half; x < 8 + half; ++x) c.Set(x, y, x < 8 ? dark : deep);
    }
    c.FillRect(2, 6, 12, 1, base.Scaled(1.1f));
    c.Line(5, 4, 4, 6, light);
    c.Set(6, 4, White);
}

void Coin(PixelCanvas& c) {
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
    c.ShadeEllipse(11.5f, 4, 2.8f, 2.8f, Hex(0xf0b0ff), Hex(0xb04ae0), Hex(0x6a2a9a));
    c.Set(11, 3, White);
}

void Spear(PixelCanvas& c) {
    c.Line(2, 14, 10, 6, WoodDark);
    c.Line(3, 14, 11, 6, Wood);
    c.FillRect(11, 3, 2, 3, Steel);
    c.Set(13, 2, SteelLight);
    c.Set(11, 3, SteelLight);
    c.Set(10, 5, SteelDark);
}
}  // namespace

const std::vector<ItemIcon>& ItemArt::Icons() {
    static const std::vector<ItemIcon> icons{
        {"wood", Log},     {"stone", Rock},   {"gel", Gel},       {"fish", Fish},     {"honey", Honey},
        {"sword", Sword},  {"pistol", Pistol}, {"axe", Axe},      {"helmet", Helmet}, {"chest", Chest},
        {"boots", Boots},  {"gem", Gem},      {"coin", Coin},     {"bow", Bow},       {"staff", Staff},
        {"spear", Spear},
    };
    return icons;
}

PixelCanvas ItemArt::Draw(const std::string& name) {
    for (const auto& icon : Icons()) {
        if (icon.name != name) continue;
        PixelCanvas c(IconSize, IconSize);
        icon.draw(c);
        c.Outline(Outline);
        return c;
    }
    throw std::out_of_range("no item icon " + name);
}

SheetWriter ItemArt::BuildSheet() {
    SheetWriter sheet("items", IconSize, IconSize, 8);
    for (const auto& icon : Icons()) sheet.Add(icon.name, Draw(icon.name), {0.5f, 0.5f});
    return sheet;
}

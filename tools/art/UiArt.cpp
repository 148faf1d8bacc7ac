/*
 * Paints the pictures of the "ui" sheet pixel by pixel and hands them to a SheetWriter. Each
 * helper returns a canvas of its own, and BuildSheet names it, pivots it in the centre and, where
 * the game stretches it, adds a nine-slice border that must suit the line widths the helper drew.
 * The helpers share no changing state, so they can be called in any order. The colour constants
 * are set up from top to bottom: Outline has to stay above the palettes that copy it.
 */
#include "tools/art/UiArt.h"

#include "tools/art/ArtMath.h"
#include "tools/art/ItemArt.h"

namespace {
using ArtMath::Cos;
using ArtMath::Pi;
using ArtMath::Sin;

const Rgba Outline = Hex(0x1c1a2a);
const Rgba White = Hex(0xffffff);
const Vector2 Centre{0.5f, 0.5f};

// The palettes below fill this by position, so reordering the fields would silently swap their
// colours.
struct BoxColours {
    Rgba fill, top, bottom, outline;
};

// A box with clipped corners, a lit top edge and a shaded bottom edge inside its outline.
PixelCanvas Box(int w, int h, const BoxColours& col, int lip = 2) {
    PixelCanvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edgeX = x == 0 || x == w - 1, edgeY = y == 0 || y == h - 1;
            if (edgeX && edgeY) continue;  // the clipped corner
            // The tests run from the outside in, so the outline wins over the lips and the top lip
            // over the bottom one. With h 24 and lip 2 the top colour takes rows 1 and 2 and the
            // bottom colour rows 21 and 22; a lip of 0 leaves the inside in the fill colour.
            Rgba p = col.fill;
            if (edgeX || edgeY) p = col.outline;
            else if ((x == 1 || x == w - 2) && (y == 1 || y == h - 2)) p = col.outline;  // rounds the corner
            else if (y <= lip) p = col.top;
            else if (y >= h - 1 - lip) p = col.bottom;
            c.Set(x, y, p);
        }
    return c;
}

const BoxColours Parchment{Hex(0xf2e8d0), Hex(0xfffaf0), Hex(0xd8c8a8), Outline};
const BoxColours Night{Hex(0x242038, 215), Hex(0x3a3458, 215), Hex(0x18142a, 215), Hex(0x0c0a16, 235)};
const BoxColours Green{Hex(0x5ab04a), Hex(0x8ad46a), Hex(0x3a8a3a), Outline};
// The top is darker than the fill and the bottom equals it, so the face looks pushed in where
// Green looks raised.
const BoxColours GreenPressed{Hex(0x4a9a3e), Hex(0x3a8a3a), Hex(0x4a9a3e), Outline};
// Dark above and light below, the reverse of Parchment, which makes the slot look sunken.
const BoxColours Slot{Hex(0xd8c8a8), Hex(0xc0ae8a), Hex(0xe8dcc0), Hex(0x8a7658)};

// Keeps the 24 x 16 size of the raised button, so swapping the two does not move the control: the
// 15 rows of the face fill rows 1 to 15 and row 0 stays empty.
PixelCanvas PressedButton() {
    // The pressed face sits one pixel lower, its lit edge gone.
    PixelCanvas c(24, 16);
    c.Draw(Box(24, 15, GreenPressed, 1), 0, 1);
    return c;
}

// Fills the pixels whose centre lies within r - 0.5 of the line joining the centres of the two
// round ends. For 24 x 12, r is 6 and that line runs from x 6 to x 18; between them dx is 0 and
// only the height counts. The rows above h / 3, here 0 to 3, take the light colour.
PixelCanvas Pill(int w, int h, Rgba fill, Rgba light, float knobX) {
    PixelCanvas c(w, h);
    const float r = static_cast<float>(h) / 2.f, right = static_cast<float>(w) - r;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            float dx = 0;
            if (px < r) dx = r - px;
            if (px > right) dx = px - right;
            const float dy = static_cast<float>(y) + 0.5f - r;
            if (dx * dx + dy * dy <= (r - 0.5f) * (r - 0.5f)) c.Set(x, y, y < h / 3 ? light : fill);
        }
    // One spare pixel on each side leaves room for the outline, which is why the knob's centre is
    // shifted by one as well. The finished toggle is 26 x 14.
    PixelCanvas out(w + 2, h + 2);
    out.Draw(c, 1, 1);
    out.ShadeEllipse(knobX + 1, r + 1, r - 2, r - 2, White, Hex(0xf2e8d0), Hex(0xc8b898));
    out.Outline(Outline);
    return out;
}

PixelCanvas Round(int size, Rgba fill, Rgba rim) {
    PixelCanvas c(size, size);
    const float r = static_cast<float>(size) / 2.f;
    // The disc stops at the radius where the rim begins, 14.5 for a size of 32, so the two
    // see-through colours meet instead of lying over each other.
    c.FillEllipse(r, r, r - 1.5f, r - 1.5f, fill);
    c.Ring(r, r, r, r - 1.5f, rim);
    return c;
}

PixelCanvas Heart() {
    PixelCanvas c(16, 16);
    const Rgba red = Hex(0xe8384a), light = Hex(0xff8a9a), dark = Hex(0xa81e34);
    c.FillEllipse(5, 6, 3.5f, 3.5f, red);
    c.FillEllipse(11, 6, 3.5f, 3.5f, red);
    for (int y = 6; y <= 14; ++y) {
        // Narrows the body by one pixel a side per row: row 6 spans columns 1 to 14 and row 12
        // only 7 and 8, which is the tip. The last two columns of each row are dark, as is
        // everything from row 12 down.
        const int half = 7 - (y - 6);
        for (int x = 8 - half; x < 8 + half; ++x) c.Set(x, y, x >= 8 + half - 2 || y >= 12 ? dark : red);
    }
    c.Set(4, 4, light);
    c.Set(4, 5, light);
    c.Set(5, 4, White);
    c.Outline(Outline);
    return c;
}

PixelCanvas Close() {
    PixelCanvas c(16, 16);
    const Rgba red = Hex(0xe8384a);
    // Both strokes cover columns 2 to 13 and rows 2 to 12, one falling and one rising, which
    // leaves a margin for the outline.
    for (int k = 3; k <= 12; ++k) {
        c.FillRect(k - 1, k - 1, 3, 2, red);
        c.FillRect(k - 1, 15 - k - 1, 3, 2, red);
    }
    c.Set(3, 2, Hex(0xff8a9a));
    c.Outline(Outline);
    return c;
}

PixelCanvas Gear() {
    PixelCanvas c(16, 16);
    const Rgba steel = Hex(0xc8d0dc), dark = Hex(0x7a8494), light = Hex(0xf4f8ff);
    // Eight teeth, 45 degrees apart. The sine is subtracted because rows count downwards. The
    // first tooth has its centre at 13.5, 8 and fills columns 12 and 13 of rows 7 and 8.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * Pi / 4;
        const float x = 8 + Cos(a) * 5.5f, y = 8 - Sin(a) * 5.5f;
        c.FillRect(static_cast<int>(x - 1), static_cast<int>(y - 1), 2, 2, steel);
    }
    // Painted after the teeth so that the body covers their inner ends, and before the hub that
    // sits on it.
    c.ShadeEllipse(8, 8, 5, 5, light, steel, dark);
    c.FillEllipse(8, 8, 2, 2, Hex(0x4a4a58));
    c.Outline(Outline);
    return c;
}

PixelCanvas ArrowIcon() {
    PixelCanvas c(16, 16);
    const Rgba fill = Hex(0xf2e8d0);
    c.FillRect(2, 6, 7, 4, fill);
    // The head narrows by a pixel above and below with each column: column 8 spans rows 2 to 13,
    // and column 13, the tip, rows 7 and 8.
    for (int k = 0; k < 6; ++k) c.FillRect(8 + k, 2 + k, 1, 12 - 2 * k, fill);
    c.FillRect(2, 6, 7, 1, White);
    c.Outline(Outline);
    return c;
}

// A screen with a play mark: what a rewarded video offers.
PixelCanvas VideoIcon() {
    PixelCanvas c(16, 16);
    c.FillRect(1, 3, 14, 10, Hex(0x3a6ad8));
    c.FillRect(1, 3, 14, 1, Hex(0x7aa0f0));
    // The same narrowing columns as in ArrowIcon: column 6 spans rows 5 to 10, column 8 only rows
    // 7 and 8.
    for (int k = 0; k < 4; ++k) c.FillRect(6 + k, 5 + k, 1, 6 - 2 * k, White);
    c.Outline(Outline);
    return c;
}

PixelCanvas StatsIcon() {
    // A scroll of stat lines.
    PixelCanvas c(16, 16);
    const Rgba paper = Hex(0xf2e8d0), shade = Hex(0xd8c8a8), ink = Hex(0x5a4a6a), rod = Hex(0xa87a4a);
    c.FillRect(3, 2, 10, 12, paper);
    c.FillRect(3, 12, 10, 2, shade);
    // The rods come after the paper and stick out a pixel on each side, so they overlap its ends.
    c.FillRect(2, 1, 12, 2, rod);
    c.FillRect(2, 13, 12, 2, rod);
    for (int row = 0; row < 3; ++row) c.FillRect(5, 5 + 3 * row, row == 1 ? 4 : 6, 1, ink);
    c.Set(11, 5, Hex(0xe8384a));
    c.Set(11, 8, Hex(0x5ab04a));
    c.Set(11, 11, Hex(0x4a8ae8));
    c.Outline(Outline);
    return c;
}

// A hammer over an anvil: the crafting screen.
PixelCanvas CraftIcon() {
    PixelCanvas c(16, 16);
    const Rgba iron = Hex(0x8a94a8), light = Hex(0xc8d0e0), wood = Hex(0xa87a4a);
    c.FillRect(2, 1, 12, 2, iron);  // anvil
    c.FillRect(5, 3, 6, 2, iron);
    c.FillRect(3, 5, 10, 2, light);
    // The whole-number division drops the handle one row for every two columns, from row 7 at
    // column 6 to row 10 at column 12.
    for (int k = 0; k < 7; ++k) c.FillRect(6 + k, 7 + k / 2, 2, 1, wood);  // handle
    c.FillRect(3, 10, 5, 4, iron);  // head
    c.FillRect(3, 13, 5, 1, light);
    c.Outline(Outline);
    return c;
}

// A folded map with a red marker: the overview switch.
PixelCanvas MinimapIcon() {
    PixelCanvas c(16, 16);
    const Rgba panels[3] = {Hex(0x8ac86a), Hex(0x6aa84a), Hex(0x9ad87a)};
    // Three panels side by side from columns 1, 6 and 11; the middle one sits a pixel higher,
    // which gives the folded look.
    for (int k = 0; k < 3; ++k) c.FillRect(1 + 5 * k, k == 1 ? 1 : 2, 5, 12, panels[k]);
    c.FillRect(2, 8, 12, 1, Hex(0x4a8ae8));  // a river across
    c.FillEllipse(9.5f, 5.5f, 2.f, 2.f, Hex(0xe8384a));
    c.Set(9, 5, White);
    c.Outline(Outline);
    return c;
}

// The keyboard and game-pad focus: a hollow white frame the game tints, stretched over the control.
PixelCanvas FocusFrame() {
    PixelCanvas c(16, 16);
    // Three nested one-pixel rings, a solid one between two fainter ones. Together they are 3
    // pixels thick, inside the 6 pixel border set in BuildSheet, so stretching does not thicken
    // the corners.
    for (int ring = 0; ring < 3; ++ring) {
        const Rgba colour = ring == 1 ? White : Hex(0xffffff, 150);
        c.FillRect(ring, ring, 16 - 2 * ring, 1, colour);
        c.FillRect(ring, 15 - ring, 16 - 2 * ring, 1, colour);
        c.FillRect(ring, ring, 1, 16 - 2 * ring, colour);
        c.FillRect(15 - ring, ring, 1, 16 - 2 * ring, colour);
    }
    return c;
}

// The strip behind one announcement of the carousel: dark and see-through, with a golden edge
// on the side the messages come from.
PixelCanvas MessagePanel() {
    PixelCanvas c = Box(24, 16, Night, 1);
    // Column 1 is just inside the outline and within the left border, so the gold line stays one
    // pixel wide when the strip is stretched.
    for (int y = 2; y < 14; ++y) c.Set(1, y, Hex(0xf0c050, 235));
    return c;
}

// The bar over a hurt actor, drawn in the world: a dark frame, and a white fill the game tints
// in the actor's team colour and stretches to the health left.
PixelCanvas WorldBarFrame() {
    PixelCanvas c(20, 5);
    // Two overlapping bars leave out the four corner pixels. The hollow drawn over them is 18 x 3
    // at 1, 1, the exact size of WorldBarFill; change both together.
    c.FillRect(1, 0, 18, 5, Outline);
    c.FillRect(0, 1, 20, 3, Outline);
    c.FillRect(1, 1, 18, 3, Hex(0x3a3448));
    return c;
}

PixelCanvas WorldBarFill() {
    PixelCanvas c(18, 3);
    c.FillRect(0, 0, 18, 1, White);
    c.FillRect(0, 1, 18, 1, Hex(0xe0e0e0));
    c.FillRect(0, 2, 18, 1, Hex(0xb8b8b8));
    return c;
}

PixelCanvas BarFrame() {
    return Box(24, 6, {Hex(0x2a2438), Hex(0x2a2438), Hex(0x3a3448), Outline}, 0);
}

PixelCanvas BarFill() {
    PixelCanvas c(24, 6);
    // Same canvas size and borders as BarFrame, but columns 1 to 22 and rows 1 to 4 only, so a
    // fill laid over the frame leaves its outline showing.
    for (int x = 1; x < 23; ++x) {
        c.Set(x, 1, White);
        c.Set(x, 2, Hex(0xe8e8e8));
        c.Set(x, 3, Hex(0xd0d0d0));
        c.Set(x, 4, Hex(0xb8b8b8));
    }
    return c;
}
}  // namespace

SheetWriter UiArt::BuildSheet() {
    // Each picture has to fit a cell of CellSize; "joystickShadow", at 32 x 32, uses one up
    // completely.
    SheetWriter sheet("ui", CellSize, CellSize, 8);
    using Border = std::array<int, 4>;
    sheet.Add("panel", Box(24, 24, Parchment), Centre, Border{8, 8, 8, 8});
    sheet.Add("panelDark", Box(24, 24, Night), Centre, Border{8, 8, 8, 8});
    sheet.Add("slot", Box(20, 20, Slot, 1), Centre, Border{6, 6, 6, 6});
    sheet.Add("button", Box(24, 16, Green), Centre, Border{6, 6, 6, 6});
    sheet.Add("buttonPressed", PressedButton(), Centre, Border{6, 6, 6, 6});
    // Borders of 3 on a height of 8 leave two middle rows to stretch. "sliderFill" has the same
    // size and borders so that the two line up.
    sheet.Add("sliderTrack", Box(24, 8, {Hex(0x3a3448), Hex(0x2a2438), Hex(0x4a4458), Outline}, 1), Centre, Border{4, 3, 4, 3});
    sheet.Add("sliderFill", Box(24, 8, Green, 1), Centre, Border{4, 3, 4, 3});
    {
        PixelCanvas knob(14, 14);
        knob.ShadeEllipse(7, 7, 6, 6, White, Hex(0xf2e8d0), Hex(0xc8b898));
        knob.Outline(Outline);
        sheet.Add("sliderKnob", knob, Centre);
    }
    // The knob positions 18 and 6 are the centres of the right and left round ends of a 24 x 12
    // pill.
    sheet.Add("toggleOn", Pill(24, 12, Green.fill, Green.top, 18), Centre);
    sheet.Add("toggleOff", Pill(24, 12, Hex(0x8a8494), Hex(0xa8a2b0), 6), Centre);
    sheet.Add("joystickShadow", Round(32, Hex(0x1c1a2a, 70), Hex(0xffffff, 110)), Centre);
    sheet.Add("joystickKnob", Round(20, Hex(0xffffff, 150), Hex(0xffffff, 220)), Centre);
    sheet.Add("iconHeart", Heart(), Centre);
    // Taken from ItemArt, so a change to the gem or coin drawn there changes these icons too.
    sheet.Add("iconGem", ItemArt::Draw("gem"), Centre);
    sheet.Add("iconCoin", ItemArt::Draw("coin"), Centre);
    sheet.Add("iconClose", Close(), Centre);
    sheet.Add("iconSettings", Gear(), Centre);
    sheet.Add("iconArrow", ArrowIcon(), Centre);
    sheet.Add("iconVideo", VideoIcon(), Centre);
    sheet.Add("healthBarFrame", BarFrame(), Centre, Border{3, 2, 3, 2});
    sheet.Add("healthBarFill", BarFill(), Centre, Border{3, 2, 3, 2});
    sheet.Add("iconStats", StatsIcon(), Centre);
    sheet.Add("iconCraft", CraftIcon(), Centre);
    sheet.Add("iconMinimap", MinimapIcon(), Centre);
    sheet.Add("focusFrame", FocusFrame(), Centre, Border{6, 6, 6, 6});
    sheet.Add("messagePanel", MessagePanel(), Centre, Border{6, 6, 6, 6});
    sheet.Add("worldBarFrame", WorldBarFrame(), Centre);
    sheet.Add("worldBarFill", WorldBarFill(), Centre);
    {
        PixelCanvas white(1, 1);
        white.Set(0, 0, White);
        sheet.Add("white", white, Centre);
    }
    return sheet;
}

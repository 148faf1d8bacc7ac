/*
 * Paints one item icon: a shape function first, then a mark over it. The shape functions paint
 * back to front in the palette they are given, so a later call covers an earlier one. Mark then
 * measures the painted pixels through Box, TopOf, BottomOf and Inner and places its own relative
 * to them, which is why the shape has to come first. Nothing is remembered between calls; the
 * canvas carries everything from one step to the next, so it should arrive empty, or old pixels
 * count as part of the shape.
 */
#include "tools/art/ItemLooks.h"

#include <algorithm>

namespace {
const Rgba White = Hex(0xffffff);
const Rgba Ink = Hex(0x1a1420);
const Rgba String = Hex(0xe8e4dc);
// Wood tones are constants rather than palette entries, so a haft keeps its colour whatever
// material the head is made of.
const Rgba Haft = Hex(0x9a6438), HaftLight = Hex(0xc88a52), HaftDark = Hex(0x6a4224);

// Any alpha above zero counts, so translucent gel and wings belong to the shape as far as the
// marks are concerned.
bool Solid(const PixelCanvas& c, int x, int y) { return c.Get(x, y).a > 0; }
// Needs the pixel and its four side neighbours painted; diagonals are not looked at. Marks that
// test this stay off the one-pixel rim, and they find no place on a part only two pixels wide.
bool Inner(const PixelCanvas& c, int x, int y) {
    return Solid(c, x, y) && Solid(c, x - 1, y) && Solid(c, x + 1, y) && Solid(c, x, y - 1) && Solid(c, x, y + 1);
}
// The painted pixel at the top of a column, -1 for an empty column.
int TopOf(const PixelCanvas& c, int x) {
    for (int y = 0; y < c.Height(); ++y)
        if (Solid(c, x, y)) return y;
    return -1;
}
// Scans upward from the last row, so a hole inside the column does not matter: the lowest painted
// pixel wins. An empty column gives -1, which callers must test before using the row.
int BottomOf(const PixelCanvas& c, int x) {
    for (int y = c.Height() - 1; y >= 0; --y)
        if (Solid(c, x, y)) return y;
    return -1;
}

struct Box {
    // The start values are inside out, so the first painted pixel replaces all four and an
    // untouched box reads as empty. The 99 only works while painted coordinates stay at or below
    // it.
    int x0 = 99, y0 = 99, x1 = -1, y1 = -1;
    bool Empty() const { return x1 < x0; }
    // Halves round down: columns 2 to 13 give 7, the left one of the two middle columns.
    int CentreX() const { return (x0 + x1) / 2; }
    int CentreY() const { return (y0 + y1) / 2; }
};
// Both corners are inclusive, so loops over the box run up to and including x1 and y1.
Box BoxOf(const PixelCanvas& c) {
    Box b;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (Solid(c, x, y)) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
            }
    return b;
}

// ---- gear of the hero
void Bow(PixelCanvas& c, const IconPalette& p) {
    for (int y = 2; y <= 13; ++y) {
        const float dy = static_cast<float>(y) - 7.5f;
        // A parabola bends the limb: row 7 has dy -0.5 and gives x = 3, row 2 has dy -5.5 and
        // gives 3 + 4 = 7. The belly therefore bulges left and the tips end beside the string in
        // column 9.
        const int x = 3 + static_cast<int>(dy * dy / 6.5f);
        c.Set(x - 1, y, p.light);
        c.Set(x, y, p.base);
        c.Set(x + 1, y, p.dark);
    }
    c.FillRect(2, 7, 3, 2, p.dark);  // the grip
    c.Line(9, 2, 9, 13, String);
    // The accents replace the dark pixel of each limb tip, so they must come after the loop.
    c.Set(8, 2, p.accent);
    c.Set(8, 13, p.accent);
}

// The head is painted after the haft, so it covers the haft's upper end. Each step t has a column
// of its own, so the three-row bands never overwrite one another.
void Pick(PixelCanvas& c, const IconPalette& p) {
    c.Line(2, 14, 10, 6, HaftDark);
    c.Line(3, 14, 11, 6, Haft);
    c.Set(3, 13, HaftLight);
    // The head across the top of the haft, its points bent down.
    for (int t = 0; t <= 8; ++t) {
        // Steps 2 to 6 are lifted by one row, which arches the head: t = 1 and t = 2 both land on
        // row 3, while t = 6 is on row 7 and t = 7 already on row 9.
        const int x = 5 + t, y = 2 + t - (t > 1 && t < 7 ? 1 : 0);
        c.Set(x, y - 1, p.light);
        c.Set(x, y, p.base);
        c.Set(x, y + 1, p.dark);
    }
    c.Set(4, 3, p.light);
    // Replaces the dark pixel that the last step, t = 8, left at this spot.
    c.Set(13, 11, p.light);
}

void Staff(PixelCanvas& c, const IconPalette& p) {
    c.Line(3, 14, 9, 7, HaftDark);
    c.Line(4, 14, 10, 7, Haft);
    // The orb comes after the haft and hides its top end.
    c.ShadeEllipse(10.5f, 5, 3.4f, 3.4f, p.light, p.base, p.dark);
    c.Set(9, 4, White);
}

void Helmet(PixelCanvas& c, const IconPalette& p) {
    c.ShadeEllipse(8, 9, 6, 6.5f, p.light, p.base, p.dark);
    // Cuts the ellipse down to a dome. This has to happen before the brim is painted, as the
    // brim's lower row 11 lies inside the cleared area.
    c.ClearRect(1, 11, 15, 5);
    c.FillRect(2, 10, 12, 2, p.dark);
    c.FillRect(2, 10, 12, 1, p.base);
    c.Line(5, 8, 11, 8, p.dark);  // the eye slit
}

void Chest(PixelCanvas& c, const IconPalette& p) {
    c.FillRect(3, 3, 10, 10, p.base);
    c.FillRect(3, 3, 3, 10, p.light);
    c.FillRect(11, 3, 2, 10, p.dark);
    c.FillRect(1, 3, 2, 4, p.dark);  // shoulders
    c.FillRect(13, 3, 2, 4, p.dark);
    // Only row 3 of this area is painted, so the notch is one pixel deep.
    c.ClearRect(6, 2, 4, 2);  // the neck
    c.FillRect(3, 11, 10, 1, p.dark);  // belt
}

void Boots(PixelCanvas& c, const IconPalette& p) {
    for (int b = 0; b < 2; ++b) {
        // The boots start at columns 2 and 8 and the second sits one row lower, which leaves
        // column 7 free between them.
        const int x = 2 + b * 6;
        c.FillRect(x, 4 + b, 3, 7, p.base);
        c.FillRect(x, 4 + b, 1, 7, p.light);
        // The foot is painted after the lit edge of the shaft and covers its last pixel in row 10
        // + b.
        c.FillRect(x, 10 + b, 5, 3, p.base);
        c.FillRect(x, 12 + b, 5, 1, p.dark);
        c.FillRect(x, 4 + b, 3, 1, p.dark);
    }
}

// ---- monster weapons
void Pusher(PixelCanvas& c, const IconPalette& p) {
    c.ShadeEllipse(9, 8.5f, 4.5f, 4.5f, p.light, p.base, p.dark);
    c.ShadeEllipse(12.5f, 8.5f, 1.8f, 2.4f, p.light, p.base, p.dark);  // the pushing bulge
    for (int k = 0; k < 3; ++k) c.Line(1, 5 + k * 3, 3, 5 + k * 3, p.accent);  // speed lines
}

void Tongue(PixelCanvas& c, const IconPalette& p) {
    const Rgba pink = Hex(0xf08aa0), pinkDark = Hex(0xc05a7a);
    c.ShadeEllipse(4, 11, 3, 2.5f, p.light, p.base, p.dark);  // a mouth
    c.Line(6, 10, 11, 6, pinkDark);
    // The light line runs one row above the dark one, which gives the tongue a lit top and a
    // shaded underside.
    c.Line(6, 9, 11, 5, pink);
    c.Ring(11.5f, 4.5f, 2.6f, 1.2f, pink);  // the curled tip
    c.Set(3, 10, Ink);
}

void Spitter(PixelCanvas& c, const IconPalette& p) {
    c.ShadeEllipse(7, 10, 4.5f, 4, p.light, p.base, p.dark);
    c.FillRect(6, 3, 3, 4, p.dark);
    c.FillRect(5, 2, 5, 1, p.base);
    c.FillEllipse(12.5f, 5, 1.6f, 2.2f, p.accent);  // a drop flying off
    c.Set(5, 9, White);
}

void NeedleThrower(PixelCanvas& c, const IconPalette& p) {
    for (int k = 0; k < 3; ++k) {
        // The three needles share column 2 at the tail, two rows apart, and fan out to tips at
        // (13, 2), (11, 3) and (9, 4).
        c.Line(2, 13 - k * 2, 13 - k * 2, 2 + k, p.base);
        c.Set(13 - k * 2, 2 + k, p.light);
    }
    // Painted after the needles so that it covers their lower ends.
    c.FillRect(1, 11, 4, 4, p.dark);  // the bundle's wrap
    c.Set(2, 12, p.accent);
}

void Fangs(PixelCanvas& c, const IconPalette& p) {
    c.FillRect(2, 3, 12, 3, p.dark);
    c.FillRect(2, 3, 12, 1, p.base);
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 4 : 10;
        c.FillRect(x, 6, 2, 4, p.light);
        // The tip sits on the inner column of each fang: column 5 of the left one (4 and 5),
        // column 10 of the right one (10 and 11).
        c.Set(x + (side == 0 ? 1 : 0), 10, p.light);
        c.Set(x + (side == 0 ? 1 : 0), 11, p.accent);
    }
}

void Swirl(PixelCanvas& c, const IconPalette& p) {
    c.Ring(8, 8, 6.5f, 5, p.base);
    c.Ring(8, 8, 3.8f, 2.4f, p.light);
    // Erasing has to come before the line below, which crosses the same area and joins the loose
    // ends.
    c.ClearRect(8, 2, 7, 5);  // open the rings into a spiral
    c.Line(8, 2, 14, 8, p.dark);
    c.FillEllipse(8, 8, 1.2f, 1.2f, p.accent);
}

void Launcher(PixelCanvas& c, const IconPalette& p) {
    c.Line(2, 13, 9, 6, p.dark);
    c.Line(3, 13, 10, 6, p.base);
    c.Line(3, 14, 10, 7, p.dark);
    c.FillRect(1, 12, 3, 3, Haft);
    // A spiky ball leaving the muzzle.
    c.ShadeEllipse(11.5f, 4.5f, 2.5f, 2.5f, p.light, p.accent, p.dark);
    for (int k : {0, 2})
        c.Set(10 + k * 2, 1, p.dark), c.Set(14, 3 + k * 2, p.dark);
}

// ---- materials
void Gel(PixelCanvas& c, const IconPalette& p) {
    // The parts are translucent and blended, so where the two ellipses overlap the alpha rises
    // from 235 to 253. The tip and the white glints are written with Set and keep exactly the
    // alpha given.
    c.ShadeEllipse(8, 10, 5, 4, p.light.WithAlpha(235), p.base.WithAlpha(235), p.dark.WithAlpha(235));
    c.FillEllipse(8, 6, 2.5f, 2.5f, p.base.WithAlpha(235));
    c.Set(8, 3, p.base.WithAlpha(235));
    c.Set(6, 8, White);
    c.Set(6, 9, White);
}

void Log(PixelCanvas& c, const IconPalette& p) {
    c.FillRect(2, 5, 11, 7, p.base);
    c.FillRect(2, 5, 11, 2, p.light);
    c.FillRect(2, 10, 11, 2, p.dark);
    c.Line(4, 8, 9, 8, p.dark);
    // The sawn end takes the accent instead of the bark colours, so a palette decides how the
    // heartwood contrasts.
    c.ShadeEllipse(12.5f, 8.5f, 2.5f, 3.5f, p.accent.Mixed(White, 0.3f), p.accent, p.accent.Scaled(0.7f));
    c.Set(12, 8, p.dark);
}

void Rock(PixelCanvas& c, const IconPalette& p) {
    c.ShadeEllipse(7.5f, 9, 5.5f, 4.5f, p.light, p.base, p.dark);
    c.ShadeEllipse(11, 11, 3, 2.5f, p.light.Scaled(0.95f), p.base.Scaled(0.9f), p.dark.Scaled(0.9f));
    c.Line(6, 7, 8, 10, p.dark);
}

void Fish(PixelCanvas& c, const IconPalette& p) {
    c.ShadeEllipse(7, 8, 5, 3.2f, p.light, p.base, p.dark);
    // Lightens the belly over the shadow that ShadeEllipse leaves along the lower rim.
    c.FillRect(5, 10, 5, 1, p.light);
    for (int k = 0; k < 3; ++k) c.Line(12, 8, 14, 5 + k * 3, p.dark);  // tail
    c.Line(5, 5, 8, 4, p.dark);                                     // back fin
    c.Set(4, 7, White);
    c.Set(4, 8, Ink);
}

void Frog(PixelCanvas& c, const IconPalette& p) {
    // Painted before the body so that the body covers the inner part of the leg.
    c.ShadeEllipse(3.5f, 12, 2.5f, 1.6f, p.base, p.dark, p.dark);  // hind leg
    c.ShadeEllipse(8, 10, 5.5f, 3.8f, p.light, p.base, p.dark);
    c.FillEllipse(9, 11.5f, 3.5f, 1.5f, p.light.Mixed(White, 0.4f));  // belly
    for (float ex : {6.f, 10.f}) {
        c.FillEllipse(ex, 6.5f, 1.8f, 1.8f, p.base);
        c.Set(static_cast<int>(ex), 6, White);
        c.Set(static_cast<int>(ex), 7, Ink);
    }
    c.Line(8, 11, 12, 11, p.dark);  // mouth
}

void Bee(PixelCanvas& c, const IconPalette& p) {
    const Rgba wing = Hex(0xe8f4ff, 190);
    // The wings go first, so the body hides their roots.
    c.FillEllipse(6, 4.5f, 2.8f, 2.2f, wing);
    c.FillEllipse(9.5f, 4, 2.4f, 2, wing);
    c.ShadeEllipse(7, 9, 5, 3.6f, p.light, p.base, p.dark);
    // Stripes fall only on fully opaque pixels. The wings have alpha 190, about 238 where they
    // overlap, so the rows that reach up to them leave them unstriped.
    for (int y = 5; y <= 13; ++y)
        for (int x : {5, 8})
            if (Solid(c, x, y) && c.Get(x, y).a == 255) c.Set(x, y, p.accent);
    c.ShadeEllipse(12, 8.5f, 2.3f, 2.3f, p.accent.Scaled(1.6f), p.accent, p.accent);
    c.Set(13, 8, White);
    c.Set(1, 9, Ink);  // the sting
}

void Grasshopper(PixelCanvas& c, const IconPalette& p) {
    c.ShadeEllipse(7, 9, 5.5f, 2.4f, p.light, p.base, p.dark);
    c.ShadeEllipse(12.5f, 8, 2, 2, p.light, p.base, p.dark);
    c.Set(13, 7, Ink);
    // The big hind leg folded over the back.
    c.Line(4, 10, 8, 4, p.dark);
    c.Line(8, 4, 10, 12, p.dark);
    c.Line(13, 6, 15, 3, p.accent);
}

void Needles(PixelCanvas& c, const IconPalette& p) {
    for (int k = 0; k < 3; ++k) {
        const int x = 3 + k * 4;
        c.Line(x, 13, x + 3, 2, p.base);
        c.Set(x + 3, 2, p.light);
        c.Set(x, 13, p.dark);
    }
    c.Line(2, 9, 14, 9, p.accent);  // tied together
}

void Pelt(PixelCanvas& c, const IconPalette& p) {
    c.ShadeEllipse(8, 8, 5, 5.5f, p.light, p.base, p.dark);
    for (int k : {-1, 1}) {  // four leg flaps
        // The flap centres lie at 2.5 and 13.5, so the flaps reach columns 1 and 14 and still
        // leave the border free.
        c.FillEllipse(8 + static_cast<float>(k) * 5.5f, 4, 1.6f, 1.4f, p.base);
        c.FillEllipse(8 + static_cast<float>(k) * 5.5f, 12, 1.6f, 1.4f, p.dark);
    }
    c.Line(8, 4, 8, 12, p.dark);  // the seam down its back
}

void Fly(PixelCanvas& c, const IconPalette& p) {
    const Rgba wing = p.accent.WithAlpha(170);
    c.FillEllipse(5, 5, 3.4f, 2.6f, wing);
    c.FillEllipse(11, 5, 3.4f, 2.6f, wing);
    c.ShadeEllipse(8, 9.5f, 3.6f, 4, p.light, p.base, p.dark);
    // The head is painted over both the wings and the body, and the eyes then sit on it.
    c.FillEllipse(8, 5.5f, 2.2f, 1.8f, p.dark);
    c.Set(7, 5, Hex(0xd84a3a));  // red compound eyes
    c.Set(9, 5, Hex(0xd84a3a));
}

void PaperPlane(PixelCanvas& c, const IconPalette& p) {
    // The nose at the right, the wings spreading to the left, the keel below the fold.
    for (int x = 2; x <= 13; ++x) {
        // The wing narrows by one row every two columns: x = 2 gives a spread of 5 and rows 3 to
        // 10, x = 13 gives 0 and just the nose in row 8. Below the fold the spread is halved, so
        // the keel stays shallower than the wing.
        const int spread = (13 - x) / 2;
        for (int y = 8 - spread; y <= 8 + spread / 2; ++y) c.Set(x, y, y < 8 ? p.light : y == 8 ? p.dark : p.base);
    }
    c.Line(3, 8, 13, 8, p.dark);
}

void Web(PixelCanvas& c, const IconPalette& p) {
    // Threads are slightly translucent, so crossings blend to a denser silk. The centre, where all
    // four lines meet, is replaced by the accent at the end.
    const Rgba silk = p.light.WithAlpha(230);
    c.Line(2, 8, 14, 8, silk);
    c.Line(8, 2, 8, 14, silk);
    c.Line(3, 3, 13, 13, silk);
    c.Line(13, 3, 3, 13, silk);
    c.Ring(8, 8, 5.8f, 5, silk);
    c.Ring(8, 8, 3.2f, 2.4f, silk);
    c.Set(8, 8, p.accent);
}

void Hand(PixelCanvas& c, const IconPalette& p) {
    c.ShadeEllipse(7, 11, 3.5f, 2.8f, p.light, p.base, p.dark);  // palm
    for (int k = 0; k < 4; ++k) {
        const int x = 4 + k * 2;
        // Integer division drops the fraction, so (k - 1) / 2 is 0 for the first three fingers and
        // 1 for the last, which alone leans right. The outer fingers stop at row 5, the middle two
        // at row 3.
        c.Line(x, 9, x + (k - 1) / 2, 3 + (k == 0 || k == 3 ? 2 : 0), p.base);
        c.Set(x + (k - 1) / 2, 6, p.dark);  // knuckles
    }
    c.Line(10, 11, 13, 8, p.base);  // thumb
    c.Set(7, 14, p.dark);           // the wrist bone
}

// ---- ammunition, drawn pointing up-right like the weapons
void Arrow(PixelCanvas& c, const IconPalette& p) {
    c.Line(3, 12, 11, 4, Haft);
    c.FillRect(11, 2, 3, 2, p.base);
    c.FillRect(12, 4, 2, 1, p.base);
    c.Set(13, 2, p.light);
    c.Line(2, 11, 4, 13, p.accent);  // fletching
    c.Line(1, 12, 3, 14, p.accent);
}

void Ball(PixelCanvas& c, const IconPalette& p) {
    c.ShadeEllipse(8, 8, 4.5f, 4.5f, p.light, p.base, p.dark);
    c.Set(6, 6, White);
    c.Line(1, 13, 4, 11, p.accent.WithAlpha(160));  // the trail
}

void Shard(PixelCanvas& c, const IconPalette& p) {
    for (int y = 2; y <= 13; ++y) {
        // The half width grows from 1 at row 2 to 3 at row 6, is 3 again at row 7 and shrinks back
        // to 1 by row 11, so the lower point is longer than the upper one.
        const int half = y <= 6 ? (y - 2) / 2 + 1 : (13 - y) / 3 + 1;
        for (int x = 8 - half; x <= 8 + half; ++x) c.Set(x, y, x < 8 ? p.light : x == 8 ? p.base : p.dark);
    }
    c.Set(8, 6, p.accent);
    c.Set(8, 8, p.accent);
}

void Dart(PixelCanvas& c, const IconPalette& p) {
    for (int x = 3; x <= 13; ++x) {
        // The tail at x = 3 spreads 3 rows each way; from x = 11 on the spread is 0, which leaves
        // a nose three pixels long.
        const int spread = (13 - x) / 3;
        for (int y = 8 - spread; y <= 8 + spread; ++y) c.Set(x, y, y < 8 ? p.light : p.base);
    }
    c.Line(3, 8, 13, 8, p.dark);
}

void Puddle(PixelCanvas& c, const IconPalette& p) {
    c.ShadeEllipse(8, 11, 6.5f, 3, p.light.WithAlpha(220), p.base.WithAlpha(220), p.dark.WithAlpha(220));
    c.Ring(5, 6, 2.2f, 1.2f, p.light);
    c.Ring(10.5f, 4, 1.6f, 0.7f, p.light);
    c.Ring(11, 9, 1.3f, 0.5f, p.accent);
}

// ---- marks
void Mark(PixelCanvas& c, IconMark mark, const IconPalette& p) {
    // Positions derive from the box of what is painted so far. Marks may reach past the box and
    // even off the canvas, where Set and Blend drop the pixel.
    const Box box = BoxOf(c);
    if (box.Empty()) return;
    const PixelCanvas shape = c;  // marks read the shape as painted, not as they change it
    switch (mark) {
        case IconMark::None: break;
        case IconMark::Drip:
            // A shape over columns 2 to 13 drips at 4, 8 and 11. Even columns get a second, darker
            // pixel, so 4 and 8 hang two pixels down and 11 just one.
            for (int x : {box.x0 + 2, box.CentreX() + 1, box.x1 - 2}) {
                const int y = BottomOf(shape, x);
                if (y < 0) continue;
                c.Set(x, y + 1, p.accent);
                if (x % 2 == 0) c.Set(x, y + 2, p.accent.Scaled(0.8f));
            }
            break;
        case IconMark::Moss:
            for (int x = box.x0; x <= box.x1; ++x) {
                const int y = TopOf(shape, x);
                // Every third column stays bare, so the moss looks patchy. Columns divisible by 3
                // also get a tuft one pixel above the edge.
                if (y < 0 || x % 3 == 2) continue;
                c.Set(x, y, p.accent);
                if (x % 3 == 0) c.Set(x, y - 1, p.accent.Scaled(1.2f));
            }
            break;
        case IconMark::Scales:
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x)
                    if (Inner(shape, x, y) && y % 2 == 0 && (x + y / 2) % 3 == 0) c.Set(x, y, p.accent);
            break;
        case IconMark::Stripes:
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x)
                    if (Inner(shape, x, y) && (x + y) % 4 == 0) c.Set(x, y, p.accent);
            break;
        case IconMark::Spikes:
            for (int x = box.x0; x <= box.x1; x += 2) {
                const int y = TopOf(shape, x);
                if (y < 0) continue;
                c.Set(x, y - 1, p.accent);
                // Every second spike, counted from the left edge, is two pixels tall: with x0 = 2
                // those are columns 2, 6 and 10.
                if (x % 4 == box.x0 % 4) c.Set(x, y - 2, p.accent.Scaled(0.8f));
            }
            break;
        case IconMark::Eyes: {
            const int y = box.y0 + 1;
            for (int x : {box.CentreX() - 2, box.CentreX() + 2}) {
                // Half a pixel less than y is the centre of the box's top row, so each eyeball
                // straddles the upper edge. The white and the pupil follow, or the ellipse would
                // cover them.
                c.FillEllipse(static_cast<float>(x) + 0.5f, static_cast<float>(y) - 0.5f, 1.6f, 1.6f, p.accent);
                c.Set(x, y - 1, White);
                c.Set(x, y, Ink);
            }
            break;
        }
        case IconMark::Legs: {
            const int mid = box.CentreY();
            for (int k = -1; k <= 1; ++k) {
                const int y = mid + k * 3;
                // The outer ends rise by 3, 2 and 1 rows for k = -1, 0 and 1, so the legs fan out.
                // They start on the edge of the box, not on the shape's own rim.
                c.Line(box.x0, y, box.x0 - 2, y - 2 + k, p.accent);
                c.Line(box.x1, y, box.x1 + 2, y - 2 + k, p.accent);
            }
            break;
        }
        case IconMark::Runes:
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x)
                    if (Inner(shape, x, y) && ((x * 5 + y * 3) % 9 == 0 || (x * 5 + y * 3) % 9 == 1) && y % 3 != 0)
                        c.Set(x, y, p.accent);
            break;
        case IconMark::Sockets: {
            const int y = box.y0 + (box.y1 - box.y0) / 3;
            // The offsets differ because each socket is two wide: columns -3 and -2 mirror +2 and
            // +3 around the centre.
            for (int x : {box.CentreX() - 3, box.CentreX() + 2}) c.FillRect(x, y, 2, 2, p.accent);
            c.Set(box.CentreX(), y + 3, p.accent);
            break;
        }
        case IconMark::Folds:
            for (int x = box.x0; x <= box.x1; ++x) {
                // Runs from the upper left to the lower right corner of the box; the max keeps a
                // box one column wide from dividing by zero.
                const int y = box.y0 + (x - box.x0) * (box.y1 - box.y0) / std::max(1, box.x1 - box.x0);
                if (Inner(shape, x, y)) c.Set(x, y, p.accent);
            }
            break;
        case IconMark::Wings: {
            const Rgba wing = p.accent.WithAlpha(180);
            // Behind the body: paint the wings first, the shape over them.
            PixelCanvas wings(c.Width(), c.Height());
            wings.FillEllipse(static_cast<float>(box.x0) + 1.5f, static_cast<float>(box.y0) + 2.5f, 2.4f, 3.2f, wing);
            wings.FillEllipse(static_cast<float>(box.x1) - 1.5f, static_cast<float>(box.y0) + 2.5f, 2.4f, 3.2f, wing);
            wings.Draw(c, 0, 0);
            // The finished composite replaces the whole canvas, so the caller's reference now
            // holds the wings and the shape together.
            c = wings;
            break;
        }
        case IconMark::Rings: {
            const float cx = static_cast<float>(box.CentreX()) + 0.5f, cy = static_cast<float>(box.CentreY()) + 0.5f;
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x) {
                    const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy, d2 = dx * dx + dy * dy;
                    // Both halves cancel out, so d2 is a whole number: the bands catch 4 and 5,
                    // then 13 and 16, giving rings about 2 and 4 pixels from the centre.
                    if (Inner(shape, x, y) && ((d2 > 3 && d2 < 6.5f) || (d2 > 12 && d2 < 17))) c.Set(x, y, p.accent);
                }
            break;
        }
        case IconMark::Shine:
            c.Set(box.x0 + 2, box.y0 + 2, White);
            c.Set(box.x0 + 3, box.y0 + 2, White);
            for (int k = -1; k <= 1; ++k) {  // a glint over the top corner
                c.Set(box.x1 - 1 + k, box.y0 + 1, p.accent);
                c.Set(box.x1 - 1, box.y0 + 1 + k, p.accent);
            }
            // Comes after the loop, which also paints the centre of the cross in the accent.
            c.Set(box.x1 - 1, box.y0 + 1, White);
            break;
        case IconMark::Antennae:
            for (int k : {0, 3}) {
                // The two feelers stand at one column left and two columns right of the centre,
                // each starting just above its own column's top, so they follow a slanted or round
                // head.
                const int x = box.CentreX() + k - 1, y = TopOf(shape, x);
                if (y < 0) continue;
                c.Line(x, y - 1, x + 1, y - 3, p.accent);
            }
            break;
    }
}
}  // namespace

// A new shape needs an enumerator, a function and a case here. A value without a case paints
// nothing, and on an empty canvas Mark then returns early.
void ItemLooks::Paint(PixelCanvas& c, IconShape shape, const IconPalette& p, IconMark mark) {
    switch (shape) {
        case IconShape::Bow: Bow(c, p); break;
        case IconShape::Pick: Pick(c, p); break;
        case IconShape::Staff: Staff(c, p); break;
        case IconShape::Helmet: Helmet(c, p); break;
        case IconShape::Chest: Chest(c, p); break;
        case IconShape::Boots: Boots(c, p); break;
        case IconShape::Pusher: Pusher(c, p); break;
        case IconShape::Tongue: Tongue(c, p); break;
        case IconShape::Spitter: Spitter(c, p); break;
        case IconShape::NeedleThrower: NeedleThrower(c, p); break;
        case IconShape::Fangs: Fangs(c, p); break;
        case IconShape::Swirl: Swirl(c, p); break;
        case IconShape::Launcher: Launcher(c, p); break;
        case IconShape::Gel: Gel(c, p); break;
        case IconShape::Log: Log(c, p); break;
        case IconShape::Rock: Rock(c, p); break;
        case IconShape::Fish: Fish(c, p); break;
        case IconShape::Frog: Frog(c, p); break;
        case IconShape::Bee: Bee(c, p); break;
        case IconShape::Grasshopper: Grasshopper(c, p); break;
        case IconShape::Needles: Needles(c, p); break;
        case IconShape::Pelt: Pelt(c, p); break;
        case IconShape::Fly: Fly(c, p); break;
        case IconShape::PaperPlane: PaperPlane(c, p); break;
        case IconShape::Web: Web(c, p); break;
        case IconShape::Hand: Hand(c, p); break;
        case IconShape::Arrow: Arrow(c, p); break;
        case IconShape::Ball: Ball(c, p); break;
        case IconShape::Shard: Shard(c, p); break;
        case IconShape::Dart: Dart(c, p); break;
        case IconShape::Puddle: Puddle(c, p); break;
    }
    Mark(c, mark, p);
}

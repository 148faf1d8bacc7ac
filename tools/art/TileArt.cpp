#include "tools/art/TileArt.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "tools/art/ArtSeed.h"

namespace {
constexpr int S = TileArt::TileSize;

// Tiles repeat side by side, so details that cross an edge come back on the other side.
void SetWrapped(PixelCanvas& c, int x, int y, Rgba color) { c.Set((x % S + S) % S, (y % S + S) % S, color); }

// How far a ground detail reaches from the pixel it is drawn at: left, right, down, up.
struct Reach {
    int left, right, up, down;
};
Reach DetailReach(GroundDetail detail, int feature) {
    switch (detail) {
    case GroundDetail::Tufts: return {0, 2, 1, 1};
    case GroundDetail::Flowers: return feature % 2 == 1 ? Reach{0, 6, 1, 5} : Reach{0, 2, 1, 1};
    case GroundDetail::Reeds: return {0, 5, 2, 2};
    case GroundDetail::Leaves: return {0, 1, 0, 1};
    case GroundDetail::Snow: return {0, 4, 2, 0};
    case GroundDetail::Cracks: return {0, 3, 0, 3};
    case GroundDetail::Circuit: return {0, 4, 0, 0};
    }
    return {};
}

// Every variant of a zone's ground has the same number of light and dark pixels, so that the
// field's shade does not change from cell to cell, and its details stay inside the cell, so
// that any variant meets any other without a cut-off tuft at the seam.
PixelCanvas Ground(const ZoneStyle& st, int variant) {
    PixelCanvas c(S, S);
    RandomSource rng(ArtSeed::Of(st.sheet + "/ground", static_cast<std::uint64_t>(variant)));
    c.FillRect(0, 0, S, S, st.ground);
    // Soft mottling: single darker and lighter pixels so a large field does not look flat.
    for (int i = 0; i < 18; ++i) SetWrapped(c, rng.Range(0, S), rng.Range(0, S), i % 2 == 0 ? st.groundDark : st.groundLight);
    constexpr int features = 4;
    for (int i = 0; i < features; ++i) {
        const Reach reach = DetailReach(st.detail, i);
        const int x = rng.Range(reach.left, S - reach.right), y = rng.Range(reach.up, S - reach.down);
        switch (st.detail) {
        case GroundDetail::Tufts:
        case GroundDetail::Flowers:
            // A grass tuft: two blades, lit on top.
            SetWrapped(c, x, y, st.groundLight);
            SetWrapped(c, x + 1, y - 1, st.groundLight);
            SetWrapped(c, x + 2, y, st.groundLight);
            SetWrapped(c, x + 1, y + 1, st.groundDark);
            if (st.detail == GroundDetail::Flowers && i % 2 == 1) {
                const Rgba petal = i % 4 == 1 ? Hex(0xfff4f0) : Hex(0xffd84a);
                SetWrapped(c, x + 5, y + 3, petal);
                SetWrapped(c, x + 4, y + 4, petal);
                SetWrapped(c, x + 6, y + 4, petal);
                SetWrapped(c, x + 5, y + 5, petal);
                SetWrapped(c, x + 5, y + 4, Hex(0xe8903a));
            }
            break;
        case GroundDetail::Reeds:
            // Reeds and a muddy puddle.
            for (int k = 0; k < 3; ++k) SetWrapped(c, x, y - k, k == 2 ? st.speck : st.groundDark);
            if (i % 2 == 0) {
                SetWrapped(c, x + 3, y + 2, st.water.Scaled(0.8f));
                SetWrapped(c, x + 4, y + 2, st.water.Scaled(0.8f));
                SetWrapped(c, x + 5, y + 2, st.water);
            }
            break;
        case GroundDetail::Leaves: {
            // Fallen leaves in two colours.
            const Rgba leaf = i % 2 == 0 ? st.speck : Hex(0xb8401e);
            SetWrapped(c, x, y, leaf);
            SetWrapped(c, x + 1, y, leaf);
            SetWrapped(c, x, y + 1, leaf.Scaled(0.8f));
            break;
        }
        case GroundDetail::Snow:
            // Sparkles and soft drift shadows.
            SetWrapped(c, x, y, st.speck);
            SetWrapped(c, x + 1, y, st.groundDark);
            SetWrapped(c, x + 2, y, st.groundDark);
            if (i % 2 == 0) SetWrapped(c, x + 4, y - 2, st.groundLight);
            break;
        case GroundDetail::Cracks: {
            // Glowing cracks in the rock.
            int cx = x, cy = y;
            for (int k = 0; k < 4; ++k) {
                SetWrapped(c, cx, cy, k == 0 ? st.speck.Scaled(1.3f) : st.speck);
                cx += rng.Range(0, 2);
                cy += rng.Range(0, 2) == 0 ? 1 : 0;
            }
            break;
        }
        case GroundDetail::Circuit:
            // Lit traces with a node.
            for (int k = 0; k < 4; ++k) SetWrapped(c, x + k, y, st.speck.Scaled(0.7f));
            SetWrapped(c, x + 4, y, st.speck);
            break;
        }
    }
    if (st.detail == GroundDetail::Circuit) {
        // Metal plates: seams along two edges and rivets.
        for (int k = 0; k < S; ++k) {
            c.Set(k, S - 1, st.groundDark);
            c.Set(S - 1, k, st.groundDark);
            c.Set(k, 0, st.groundLight);
            c.Set(0, k, st.groundLight);
        }
        c.Set(2, 2, st.groundLight.Scaled(1.2f));
        c.Set(S - 3, S - 3, st.groundLight.Scaled(1.2f));
    }
    return c;
}

// Water with wave crests; the crests sit on a pattern that repeats every tile.
PixelCanvas Water(const ZoneStyle& st, Rgba base, std::uint64_t salt) {
    PixelCanvas c(S, S);
    c.FillRect(0, 0, S, S, base);
    RandomSource rng(ArtSeed::Of(st.sheet + "/water", salt));
    for (int i = 0; i < 10; ++i) SetWrapped(c, rng.Range(0, S), rng.Range(0, S), base.Mixed(st.waterDark, 0.5f));
    const int crests[][2] = {{2, 3}, {9, 6}, {4, 11}, {12, 13}};
    for (const auto& p : crests) {
        SetWrapped(c, p[0], p[1], st.waterLight);
        SetWrapped(c, p[0] + 1, p[1] - 1, st.waterLight);
        SetWrapped(c, p[0] + 2, p[1] - 1, st.waterLight);
        SetWrapped(c, p[0] + 3, p[1], st.waterLight.Mixed(base, 0.4f));
        SetWrapped(c, p[0] + 1, p[1] + 1, st.waterDark);
        SetWrapped(c, p[0] + 2, p[1] + 1, st.waterDark);
    }
    return c;
}

PixelCanvas Pond(const ZoneStyle& st) {
    PixelCanvas c = Water(st, st.pond, 7);
    // A floating leaf (or shard) so that ponds read as still water.
    const Rgba pad = st.detail == GroundDetail::Circuit ? st.speck : st.groundLight;
    c.FillEllipse(10.5f, 9.5f, 3, 2, pad.Scaled(0.85f));
    c.FillEllipse(10.f, 9.f, 2, 1.3f, pad);
    c.Set(11, 9, st.pond);
    return c;
}

// Half water: the lower part of a cell, over the ground face that hangs under the land.
PixelCanvas HalfWater(const ZoneStyle& st) {
    PixelCanvas c(S, S);
    for (int y = 9; y < S; ++y)
        for (int x = 0; x < S; ++x) c.Set(x, y, (y == 9 ? st.waterLight : st.water).WithAlpha(y == 9 ? 235 : 215));
    for (int x = 1; x < S; x += 5) c.Set(x, 10, st.waterLight.WithAlpha(200));
    return c;
}

enum Side { Left = 1, Right = 2, Top = 4, Bottom = 8 };

// A border piece lies over a land cell on the side that meets no land: a dark edge and a lit
// or shaded lip inside it, so the land reads as raised over the water.
PixelCanvas Border(const ZoneStyle& st, int sides) {
    PixelCanvas c(S, S);
    for (int k = 0; k < S; ++k) {
        if (sides == Left) { c.Set(0, k, st.edge); c.Set(1, k, st.groundLight); }
        if (sides == Right) { c.Set(S - 1, k, st.edge); c.Set(S - 2, k, st.groundDark); }
        if (sides == Top) { c.Set(k, 0, st.edge); c.Set(k, 1, st.groundLight); }
        if (sides == Bottom) { c.Set(k, S - 1, st.edge); c.Set(k, S - 2, st.groundDark); }
    }
    // Corner pieces: one pixel of edge colour. With the two straight pieces it closes an outer
    // corner; alone it marks an inner corner where the water cuts in diagonally.
    if (sides != Left && sides != Right && sides != Top && sides != Bottom)
        c.Set(sides & Left ? 0 : S - 1, sides & Top ? 0 : S - 1, st.edge);
    return c;
}

// The ground face under the land's open lower side; left/right ends round the corners off.
PixelCanvas EndGround(const ZoneStyle& st, bool roundLeft, bool roundRight) {
    PixelCanvas c(S, S);
    constexpr int faceHeight = 11;
    for (int y = 0; y < faceHeight; ++y)
        for (int x = 0; x < S; ++x) {
            Rgba col = y < 2 ? st.cliffDark : (y + (x * 3) % 5) % 4 == 0 ? st.cliffDark : st.cliff;
            if (y >= faceHeight - 2) col = st.cliffDark;
            c.Set(x, y, col);
        }
    // Strata highlights, lit from above.
    for (int x = 1; x < S; x += 4) c.Set(x, 3, st.cliff.Scaled(1.2f));
    for (int x = 3; x < S; x += 4) c.Set(x, 6, st.cliff.Scaled(1.15f));
    auto round = [&](bool left) {
        for (int y = 0; y < faceHeight; ++y) {
            const int inset = y < faceHeight - 4 ? 0 : y - (faceHeight - 4);
            for (int k = 0; k < inset; ++k) c.Set(left ? k : S - 1 - k, y, {});
            c.Set(left ? inset : S - 1 - inset, y, st.edge);
        }
    };
    if (roundLeft) round(true);
    if (roundRight) round(false);
    for (int x = 0; x < S; ++x)
        if (c.Get(x, faceHeight - 1).a) c.Set(x, faceHeight - 1, st.edge);
    return c;
}

// Whole-number square root, for distances that must come out the same on every machine.
int IntSqrt(int v) {
    int r = 0;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

// A colour that fades out across a cell from the sides where it is whole (the strongest of the
// slopes counts), or from one corner only: laid over the neighbours of a patch of that colour it
// carries the patch's edge into them in a soft slope. `reach` is how many pixels the fade takes,
// `strength` the alpha where it starts; a ragged front from the seeded source keeps the edge
// from reading as a ruled line.
PixelCanvas Fade(const ZoneStyle& st, Rgba colour, int sides, bool corner, int reach, int strength, std::uint64_t salt) {
    PixelCanvas c(S, S);
    RandomSource rng(ArtSeed::Of(st.sheet + "/fade", salt));
    int ragged[S];
    for (int& r : ragged) r = rng.Range(-1, 2);
    auto slope = [&](int distance) { return distance >= reach ? 0 : strength * (reach - std::max(distance, 0)) / reach; };
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const int dx = sides & Left ? x : S - 1 - x, dy = sides & Top ? y : S - 1 - y;
            int alpha = 0;
            if (corner) {
                alpha = slope(IntSqrt(dx * dx + dy * dy) + ragged[x]);
            } else {
                if (sides & (Left | Right)) alpha = std::max(alpha, slope(dx + ragged[y]));
                if (sides & (Top | Bottom)) alpha = std::max(alpha, slope(dy + ragged[x]));
            }
            if (alpha > 0) c.Set(x, y, colour.WithAlpha(static_cast<std::uint8_t>(alpha)));
        }
    return c;
}

// Shallow water along the shore, over a water cell whose land lies on `sides`: a line of foam
// where the water meets the land and lighter water fading out from it. The land above a cell
// hangs its face over the cell's upper part, so there the foam lies at the face's foot.
PixelCanvas Shallows(const ZoneStyle& st, int sides) {
    constexpr int faceFoot = 11;
    PixelCanvas c(S, S);
    if (sides == Top) {
        for (int y = faceFoot; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                const int alpha = 200 - (y - faceFoot) * 40;
                c.Set(x, y, (y == faceFoot ? st.waterLight : st.waterLight.Mixed(st.water, 0.5f)).WithAlpha(static_cast<std::uint8_t>(alpha)));
            }
        return c;
    }
    c = Fade(st, st.waterLight.Mixed(st.water, 0.45f), sides, false, 7, 190, static_cast<std::uint64_t>(sides) + 16);
    // Foam right at the land: every other pixel, so that it breaks like small waves.
    for (int k = 0; k < S; ++k) {
        if ((k + sides) % 3 == 0) continue;
        const int x = sides == Left ? 0 : sides == Right ? S - 1 : k;
        const int y = sides == Bottom ? S - 1 : sides == Top ? 0 : k;
        c.Set(x, y, st.waterLight.WithAlpha(220));
    }
    return c;
}

PixelCanvas Wall(const ZoneStyle& st) {
    PixelCanvas c(S, S);
    c.FillRect(0, 0, S, S, st.wall);
    const Rgba mortar = st.wall.Scaled(0.6f), lit = st.wall.Scaled(1.2f);
    for (int row = 0; row < 4; ++row) {
        const int y = row * 4;
        for (int x = 0; x < S; ++x) { c.Set(x, y + 3, mortar); c.Set(x, y, lit); }
        for (int x = (row % 2) * 4; x < S; x += 8) for (int k = 0; k < 3; ++k) c.Set(x, y + k, mortar);
    }
    return c;
}

PixelCanvas Path(const ZoneStyle& st) {
    PixelCanvas c(S, S);
    c.FillRect(0, 0, S, S, st.path);
    RandomSource rng(ArtSeed::Of(st.sheet + "/path"));
    // Pebbles stay inside the cell, so that the path's cells meet without cut pebbles.
    for (int i = 0; i < 7; ++i) {
        const int x = rng.Range(0, S - 1), y = rng.Range(0, S - 1);
        SetWrapped(c, x, y, st.path.Scaled(1.15f));
        SetWrapped(c, x + 1, y, st.path.Scaled(0.8f));
        SetWrapped(c, x, y + 1, st.path.Scaled(0.8f));
    }
    return c;
}

PixelCanvas Bridge(const ZoneStyle& st) {
    PixelCanvas c(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            Rgba col = st.bridge;
            if (x % 4 == 3) col = st.bridge.Scaled(0.55f);   // gap between planks
            else if (x % 4 == 0) col = st.bridge.Scaled(1.2f);
            if ((y == 4 || y == 11) && x % 4 == 1) col = st.bridge.Scaled(0.7f);  // nails
            c.Set(x, y, col);
        }
    // Rails along both sides.
    for (int x = 0; x < S; ++x) {
        c.Set(x, 0, st.bridge.Scaled(0.5f));
        c.Set(x, 1, st.bridge.Scaled(1.3f));
        c.Set(x, S - 2, st.bridge.Scaled(0.8f));
        c.Set(x, S - 1, st.bridge.Scaled(0.5f));
    }
    return c;
}
}  // namespace

const std::vector<std::string>& TileArt::StyleTileNames() {
    static const std::vector<std::string> names{
        "groundTile", "waterTile", "halfWaterTile", "poundWater",
        "leftBorderTile", "rightBorderTile", "topBorderTile", "bottomBorderTile",
        "bottomLeftBorderTile", "bottomRightBorderTile", "topRightBorderTile", "topLeftBorderTile",
        "endLeftGroundTile", "endMiddleGroundTile", "endRightGroundTile", "endSingleGroundTile"};
    return names;
}

const std::vector<ZoneStyle>& TileArt::Styles() {
    //            sheet          detail                 ground          light           dark            speck
    //            water          waterLight      waterDark       pond            cliff           cliffDark
    //            edge           path            wall            bridge
    static const std::vector<ZoneStyle> styles{
        {"tiles_zone1", GroundDetail::Tufts, Hex(0x5aa83c), Hex(0x7cc850), Hex(0x3f8a32), Hex(0x98d860),
         Hex(0x3b7dd8), Hex(0x9ad4fa), Hex(0x2a5cb0), Hex(0x2f6aa8), Hex(0x9a6a42), Hex(0x6a4228),
         Hex(0x24401e), Hex(0xc8a870), Hex(0x8a8a92), Hex(0xa07040)},
        {"tiles_zone2", GroundDetail::Reeds, Hex(0x5b6b2e), Hex(0x788c3e), Hex(0x424f22), Hex(0x9a8040),
         Hex(0x4e6444), Hex(0x8aa470), Hex(0x34442c), Hex(0x3e5238), Hex(0x5e4c34), Hex(0x3c3022),
         Hex(0x1e2412), Hex(0x7a6a48), Hex(0x5a6050), Hex(0x6a5030)},
        {"tiles_zone3", GroundDetail::Leaves, Hex(0xc8843a), Hex(0xe4a452), Hex(0x9a6028), Hex(0xe8c040),
         Hex(0x3a8a9a), Hex(0x9adae0), Hex(0x286070), Hex(0x2c7080), Hex(0x8a5030), Hex(0x5a321c),
         Hex(0x4a2814), Hex(0xd8c090), Hex(0xa08060), Hex(0x8a5a30)},
        {"tiles_zone4", GroundDetail::Snow, Hex(0xe4eef8), Hex(0xffffff), Hex(0xb8c8e0), Hex(0x9ad0f4),
         Hex(0x4a94d4), Hex(0xd4f2ff), Hex(0x3468a8), Hex(0x86c4e8), Hex(0x8aa0c0), Hex(0x5a6a90),
         Hex(0x4a5a80), Hex(0xc8d0e0), Hex(0x9aa8c0), Hex(0x8a6a50)},
        {"tiles_zone5", GroundDetail::Cracks, Hex(0x4a3a3a), Hex(0x665250), Hex(0x2e2424), Hex(0xe05a18),
         Hex(0xe0561a), Hex(0xffc848), Hex(0xa0280a), Hex(0xc84212), Hex(0x3a2a2a), Hex(0x201616),
         Hex(0x140c0c), Hex(0x6a5a50), Hex(0x5a4a4a), Hex(0x5a4030)},
        {"tiles_zone6", GroundDetail::Circuit, Hex(0x3c3c5e), Hex(0x5c5c8c), Hex(0x26263e), Hex(0x60e0ff),
         Hex(0x2cb8cc), Hex(0xb4ffff), Hex(0x1a7490), Hex(0x8a50d0), Hex(0x4a4a6a), Hex(0x2a2a40),
         Hex(0x12122a), Hex(0x6a6a8a), Hex(0x50507a), Hex(0x707890)},
        {"tiles_base", GroundDetail::Flowers, Hex(0x64b446), Hex(0x88d458), Hex(0x489438), Hex(0xa0e070),
         Hex(0x4486dc), Hex(0xa4dafc), Hex(0x2e62b4), Hex(0x3474b4), Hex(0xa87850), Hex(0x704a30),
         Hex(0x2a4622), Hex(0xc8a870), Hex(0x9a949a), Hex(0xa87446)},
    };
    return styles;
}

SheetWriter TileArt::BuildSheet(const ZoneStyle& st) {
    SheetWriter sheet(st.sheet, TileSize, TileSize, Columns);
    const Vector2 centre{0.5f, 0.5f};
    sheet.Add("groundTile", Ground(st, 0), centre);
    sheet.Add("waterTile", Water(st, st.water, 0), centre);
    sheet.Add("halfWaterTile", HalfWater(st), centre);
    sheet.Add("poundWater", Pond(st), centre);
    sheet.Add("leftBorderTile", Border(st, Left), centre);
    sheet.Add("rightBorderTile", Border(st, Right), centre);
    sheet.Add("topBorderTile", Border(st, Top), centre);
    sheet.Add("bottomBorderTile", Border(st, Bottom), centre);
    sheet.Add("bottomLeftBorderTile", Border(st, Left | Bottom), centre);
    sheet.Add("bottomRightBorderTile", Border(st, Right | Bottom), centre);
    sheet.Add("topRightBorderTile", Border(st, Right | Top), centre);
    sheet.Add("topLeftBorderTile", Border(st, Left | Top), centre);
    sheet.Add("endLeftGroundTile", EndGround(st, true, false), centre);
    sheet.Add("endMiddleGroundTile", EndGround(st, false, false), centre);
    sheet.Add("endRightGroundTile", EndGround(st, false, true), centre);
    sheet.Add("endSingleGroundTile", EndGround(st, true, true), centre);
    for (int v = 0; v < 4; ++v) sheet.Add("ground/" + std::to_string(v), Ground(st, v + 1), centre);
    sheet.Add("wallTile", Wall(st), centre);
    sheet.Add("pathTile", Path(st), centre);
    sheet.Add("bridgeTile", Bridge(st), centre);
    // Shore transitions over the water cells next to the land, named by the side the land is on.
    sheet.Add("shallowLeftTile", Shallows(st, Left), centre);
    sheet.Add("shallowRightTile", Shallows(st, Right), centre);
    sheet.Add("shallowTopTile", Shallows(st, Top), centre);
    sheet.Add("shallowBottomTile", Shallows(st, Bottom), centre);
    // This zone's ground fading out over a neighbouring zone's cell: from one side, from two
    // sides that meet (an inner corner) or from one corner alone (an outer corner).
    const struct {
        const char* name;
        int sides;
        bool corner;
    } fades[] = {{"fadeLeftTile", Left, false}, {"fadeRightTile", Right, false}, {"fadeTopTile", Top, false},
                 {"fadeBottomTile", Bottom, false}, {"fadeTopLeftTile", Top | Left, false},
                 {"fadeTopRightTile", Top | Right, false}, {"fadeBottomLeftTile", Bottom | Left, false},
                 {"fadeBottomRightTile", Bottom | Right, false}, {"fadeCornerTopLeftTile", Top | Left, true},
                 {"fadeCornerTopRightTile", Top | Right, true}, {"fadeCornerBottomLeftTile", Bottom | Left, true},
                 {"fadeCornerBottomRightTile", Bottom | Right, true}};
    for (const auto& fade : fades)
        sheet.Add(fade.name, Fade(st, st.ground, fade.sides, fade.corner, 10, 235, static_cast<std::uint64_t>(fade.sides) + (fade.corner ? 32u : 0u)),
                  centre);
    return sheet;
}

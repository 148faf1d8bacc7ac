#include "tools/art/FxArt.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tools/art/ArtMath.h"
#include "tools/art/ArtSeed.h"

namespace {
using ArtMath::Cos;
using ArtMath::Pi;
using ArtMath::Sin;

const Rgba White = Hex(0xffffff);
const Rgba Outline = Hex(0x1c1a2a);
const Vector2 Centre{0.5f, 0.5f};

// One frame of the explosion: a fireball of puffs that grows, then cools into smoke.
PixelCanvas Explosion(int frame) {
    constexpr int S = FxArt::CellSize;
    PixelCanvas c(S, S);
    const float cx = S / 2.f, cy = S / 2.f;
    static constexpr float radius[] = {4, 8, 11, 12.5f, 13.5f, 14};
    const float r = radius[frame];
    RandomSource rng(ArtSeed::Of("explosion"));
    const Rgba smoke = Hex(0x6a6470), smokeLight = Hex(0xa8a0a8);
    const Rgba fire = Hex(0xf07a1a), fireLight = Hex(0xffc83a), core = Hex(0xfff6c0);
    for (int i = 0; i < 9; ++i) {
        const float a = static_cast<float>(i * 2) * Pi / 9 + rng.Range(-0.3f, 0.3f);
        const float d = r * rng.Range(0.45f, 0.7f);
        const float pr = r * rng.Range(0.35f, 0.5f);
        const float px = cx + Cos(a) * d, py = cy - Sin(a) * d * 0.85f;
        if (frame >= 4 || (frame == 3 && i % 2 == 0)) {
            const auto alpha = static_cast<std::uint8_t>(frame == 5 ? 110 : frame == 4 ? 190 : 255);
            c.ShadeEllipse(px, py - static_cast<float>(frame - 3), pr, pr, smokeLight.WithAlpha(alpha), smoke.WithAlpha(alpha),
                           smoke.Scaled(0.7f).WithAlpha(alpha));
        } else if (frame == 3) {
            c.ShadeEllipse(px, py, pr, pr, fire, Hex(0xc8401a), Hex(0x8a2a14));  // cooling
        } else {
            c.ShadeEllipse(px, py, pr, pr, fireLight, fire, Hex(0xc03a12));
        }
    }
    if (frame <= 3) {
        const float coreR = frame == 3 ? r * 0.3f : r * 0.55f;
        c.FillEllipse(cx, cy, coreR * 1.3f, coreR * 1.3f, frame == 3 ? fire : fireLight);
        c.FillEllipse(cx, cy, coreR, coreR, core);
    }
    if (frame <= 4) c.Outline(frame >= 3 ? Hex(0x2a2430) : Hex(0x5a1a0a));
    return c;
}

PixelCanvas HitSpark(int frame) {
    PixelCanvas c(16, 16);
    static constexpr float len[] = {3, 6, 7, 5};
    const Rgba col = frame < 2 ? White : Hex(0xffe07a);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * Pi / 4 + static_cast<float>(frame % 2) * Pi / 8;
        const float l = i % 2 == 0 ? len[frame] : len[frame] * 0.6f;
        const float inner = frame >= 2 ? l * 0.5f : 0;
        c.Line(static_cast<int>(8 + Cos(a) * inner), static_cast<int>(8 - Sin(a) * inner), static_cast<int>(8 + Cos(a) * l),
               static_cast<int>(8 - Sin(a) * l), col);
    }
    if (frame < 2) c.FillEllipse(8, 8, 1.5f + static_cast<float>(frame), 1.5f + static_cast<float>(frame), White);
    return c;
}

PixelCanvas Sparkle(int frame) {
    PixelCanvas c(16, 16);
    static constexpr int arm[] = {2, 4, 6, 3};
    const Rgba gold = Hex(0xfff0a0);
    for (int k = -arm[frame]; k <= arm[frame]; ++k) {
        c.Set(8 + k, 8, k == 0 ? White : gold.WithAlpha(static_cast<std::uint8_t>(255 - 30 * (k < 0 ? -k : k))));
        c.Set(8, 8 + k, k == 0 ? White : gold.WithAlpha(static_cast<std::uint8_t>(255 - 30 * (k < 0 ? -k : k))));
    }
    c.Set(7, 7, White.WithAlpha(160));
    c.Set(9, 9, White.WithAlpha(160));
    c.Set(3 + frame * 2, 12 - frame, gold);  // a second, smaller glint drifting
    return c;
}

PixelCanvas LandTarget() {
    PixelCanvas c(32, 32);
    c.FillEllipse(16, 16, 15.5f, 15.5f, Hex(0xe03a2a, 60));
    c.Ring(16, 16, 16, 14.5f, Hex(0xff4a3a, 230));
    c.Ring(16, 16, 10, 9, Hex(0xff4a3a, 140));
    for (int k = 0; k < 3; ++k) {  // cross hair ticks
        c.Set(16, 2 + k, Hex(0xff4a3a, 230));
        c.Set(16, 29 - k, Hex(0xff4a3a, 230));
        c.Set(2 + k, 16, Hex(0xff4a3a, 230));
        c.Set(29 - k, 16, Hex(0xff4a3a, 230));
    }
    return c;
}

// The attack range around an actor: a faint disc with a clear rim, one unit across, so that
// the indicator's scale of twice the range puts the rim at the range.
PixelCanvas RangeCircle() {
    PixelCanvas c(16, 16);
    c.FillEllipse(8, 8, 7.5f, 7.5f, White.WithAlpha(60));
    c.Ring(8, 8, 8, 7, White.WithAlpha(200));
    return c;
}

PixelCanvas TeamMarker() {
    PixelCanvas ring(16, 16);
    ring.Ring(8, 8, 7.5f, 5.5f, White.WithAlpha(220));
    return ring.Transformed(0, 8, 8, 1, 0.5f);
}

PixelCanvas Arrow() {
    PixelCanvas c(16, 5);
    c.Line(2, 2, 12, 2, Hex(0x9a6438));
    c.Line(12, 0, 15, 2, Hex(0xc8d0dc));
    c.Line(12, 4, 15, 2, Hex(0xc8d0dc));
    c.Set(13, 2, Hex(0xf4f8ff));
    c.Set(12, 2, Hex(0x7a8494));
    for (int k = 0; k < 3; ++k) {  // feathers
        c.Set(k, 1, Hex(0xf0f0f0));
        c.Set(k, 3, Hex(0xd84a3a));
    }
    return c;
}

PixelCanvas Ball(Rgba light, Rgba base, Rgba dark) {
    PixelCanvas c(8, 8);
    c.ShadeEllipse(4, 4, 3, 3, light, base, dark);
    c.Outline(Outline);
    return c;
}

PixelCanvas Needle() {
    PixelCanvas c(10, 3);
    c.Line(0, 1, 8, 1, Hex(0x7a5a42));
    c.Set(9, 1, Hex(0xe8d8c0));
    c.Set(1, 0, Hex(0x4a3428));
    c.Set(1, 2, Hex(0x4a3428));
    return c;
}

PixelCanvas Web() {
    PixelCanvas c(12, 12);
    const Rgba silk = Hex(0xf0f0f8, 220);
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * Pi / 4;
        c.Line(static_cast<int>(6 - Cos(a) * 5.5f), static_cast<int>(6 + Sin(a) * 5.5f), static_cast<int>(6 + Cos(a) * 5.5f),
               static_cast<int>(6 - Sin(a) * 5.5f), silk);
    }
    c.Ring(6, 6, 4.5f, 3.8f, silk);
    c.Ring(6, 6, 2.2f, 1.6f, silk);
    return c;
}

PixelCanvas Acid() {
    PixelCanvas c(8, 8);
    c.ShadeEllipse(4, 4.5f, 3, 2.8f, Hex(0xe0ff9a, 230), Hex(0x9ae03a, 230), Hex(0x5a9a1a, 230));
    c.Set(1, 1, Hex(0xc8ff5a, 200));  // a fleck flying behind
    c.Set(3, 3, White);
    return c;
}

PixelCanvas WoodChip() {
    PixelCanvas c(8, 6);
    c.FillRect(1, 1, 6, 4, Hex(0xa87a4a));
    c.FillRect(1, 1, 6, 1, Hex(0xe8c890));
    c.Line(2, 3, 5, 3, Hex(0x6a4224));
    c.Outline(Outline);
    return c;
}

PixelCanvas RuneShard() {
    PixelCanvas c(10, 6);
    for (int x = 0; x < 10; ++x) {
        const int half = x < 6 ? x / 2 : (9 - x);
        for (int y = 3 - half; y <= 2 + half; ++y) c.Set(x, y, y < 3 ? Hex(0xb4baa4) : Hex(0x7a8070));
    }
    c.Set(5, 2, Hex(0x5ae0ff));
    c.Set(6, 3, Hex(0x5ae0ff));
    c.FillEllipse(1, 3, 1.2f, 1.2f, Hex(0x5ae0ff, 140));  // the glow it trails
    return c;
}

PixelCanvas PaperDart() {
    PixelCanvas c(10, 7);
    for (int x = 0; x < 10; ++x) {
        const int spread = (9 - x) / 3;
        for (int y = 3 - spread; y <= 3 + spread; ++y) c.Set(x, y, y < 3 ? Hex(0xffffff) : Hex(0xd8d4c8));
    }
    c.Line(0, 3, 9, 3, Hex(0x9a9488));
    return c;
}

PixelCanvas FlyShot() {
    PixelCanvas c(10, 8);
    c.FillEllipse(3, 2, 2, 1.5f, Hex(0xb8e8ff, 170));  // buzzing wings
    c.FillEllipse(6, 2, 2, 1.5f, Hex(0xb8e8ff, 170));
    c.ShadeEllipse(5, 5, 3, 2.2f, Hex(0x7aa08a), Hex(0x4a6a5a), Hex(0x2a3a34));
    c.Set(7, 4, Hex(0xd84a3a));
    return c;
}

PixelCanvas FishShot() {
    PixelCanvas c(12, 7);
    c.ShadeEllipse(5.5f, 3.5f, 4, 2.4f, Hex(0xa8e0ff), Hex(0x3a8ad8), Hex(0x1e4a8a));
    c.Line(0, 1, 1, 3, Hex(0x1e4a8a));  // tail
    c.Line(0, 5, 1, 3, Hex(0x1e4a8a));
    c.Set(8, 3, Hex(0x1a1420));
    c.Outline(Outline);
    return c;
}

// A web spread on the ground: round, flat, see-through.
PixelCanvas WebTrap() {
    PixelCanvas c(32, 32);
    const Rgba silk = Hex(0xf0f0f8, 190);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * Pi / 6;
        c.Line(static_cast<int>(16 - Cos(a) * 15), static_cast<int>(16 + Sin(a) * 15), static_cast<int>(16 + Cos(a) * 15),
               static_cast<int>(16 - Sin(a) * 15), silk);
    }
    for (float r : {14.5f, 10.5f, 6.5f, 3.f}) c.Ring(16, 16, r + 0.6f, r - 0.4f, silk);
    return c;
}

// The slowing slime puddle: a flat pool with bubbles.
PixelCanvas Bubbles() {
    PixelCanvas c(32, 32);
    c.FillEllipse(16, 17, 15, 11, Hex(0x7a9a3a, 150));
    c.FillEllipse(15, 15, 11, 7, Hex(0xa8c050, 120));
    for (const auto& [x, y, r] : {std::array<float, 3>{9, 14, 2.5f}, {20, 11, 2}, {22, 21, 3}, {13, 22, 1.5f}})
        c.Ring(x, y, r, r - 1, Hex(0xe0f0a0, 220));
    return c;
}

PixelCanvas Fireball() {
    PixelCanvas c(12, 8);
    c.FillEllipse(3, 4, 3, 1.5f, Hex(0xf07a1a, 150));  // trail
    c.ShadeEllipse(8, 4, 3.5f, 3.5f, Hex(0xfff6c0), Hex(0xffc83a), Hex(0xf07a1a));
    return c;
}

// A blaster's beam: a bright core in a soft glow, 16 pixels long, drawn from its left edge so
// that stretching it lengthens it away from the muzzle.
PixelCanvas Ray() {
    PixelCanvas c(16, 8);
    c.FillRect(0, 1, 16, 6, Hex(0x3ad0ff, 70));
    c.FillRect(0, 2, 16, 4, Hex(0x7ae4ff, 160));
    c.FillRect(0, 3, 16, 2, Hex(0xf0fcff, 255));
    return c;
}

// The charge of an impulse weapon: a blue ring with a faint inside, two units across; its
// template draws it at half size, so that the indicator's scale of twice the view range puts the
// rim at the range (drawn finer than one unit would allow, as it is shown large).
PixelCanvas ImpulseRing() {
    PixelCanvas c(32, 32);
    c.FillEllipse(16, 16, 15.5f, 15.5f, Hex(0x5a8cff, 40));
    c.Ring(16, 16, 16, 15, Hex(0x8ab4ff, 220));
    c.Ring(16, 16, 11, 10.5f, Hex(0x8ab4ff, 90));
    return c;
}

// The acid spat by a hamster forming: a drop that swells to the flying acid.
PixelCanvas AcidForming(int frame) {
    PixelCanvas c(12, 12);
    const float r = 1.5f + 1.5f * static_cast<float>(frame);
    c.ShadeEllipse(6, 6, r, r * 0.8f, Hex(0xd8ff7a), Hex(0x8ad82a), Hex(0x4a8a1a));
    return c;
}

// A fire mark of the dance: flames that rise, flare and die down.
PixelCanvas DanceFire(int frame) {
    PixelCanvas c(24, 24);
    static constexpr float height[] = {3, 7, 10, 11, 9, 5};
    const float h = height[frame];
    c.FillEllipse(12, 19, 8, 3, Hex(0x3a1a10, 150));  // scorched ground
    for (int i = 0; i < 3; ++i) {
        const float x = 7.f + static_cast<float>(i) * 5.f;
        const float fh = h * (i == 1 ? 1.f : 0.7f);
        c.FillEllipse(x, 19 - fh / 2, 2.6f, fh / 2 + 1, Hex(0xf07a1a));
        c.FillEllipse(x, 19 - fh / 3, 1.5f, fh / 3 + 0.5f, Hex(0xffd84a));
    }
    return c;
}

// A glowing shot in its muzzle: charging (small) and flying (full).
PixelCanvas AlienShot(float radius) {
    PixelCanvas c(12, 12);
    c.FillEllipse(6, 6, radius + 1.5f, radius + 1.5f, Hex(0x7affd8, 110));
    c.ShadeEllipse(6, 6, radius, radius, Hex(0xe8fff8), Hex(0x3ae8b0), Hex(0x1a8a6a));
    return c;
}

// A frog's tongue: a pink strip with a round tip, drawn from its left end and stretched along x.
PixelCanvas Tongue() {
    PixelCanvas c(16, 5);
    c.FillRect(0, 1, 14, 3, Hex(0xe86a8a));
    c.Line(0, 1, 13, 1, Hex(0xffa8c0));
    c.FillEllipse(13.5f, 2.5f, 2.4f, 2.4f, Hex(0xd84a6a));
    return c;
}

// Shallow water to wade through: a see-through pool with ripples, stretched over its area.
PixelCanvas ShallowWater() {
    PixelCanvas c(32, 32);
    c.FillRect(0, 0, 32, 32, Hex(0x3a8ad8, 150));
    for (const auto& [x, y] : {std::array<int, 2>{5, 6}, {19, 4}, {11, 15}, {24, 18}, {6, 25}, {18, 27}})
        c.Line(x, y, x + 5, y, Hex(0xb8e8ff, 200));
    return c;
}

// The icons over an actor under a timed effect: a round badge with a sign.
PixelCanvas EffectIcon(Rgba badge, Rgba sign, int kind) {
    PixelCanvas c(12, 12);
    c.ShadeEllipse(6, 6, 5.5f, 5.5f, badge.Scaled(1.2f), badge, badge.Scaled(0.6f));
    switch (kind) {
    case 0:  // slowed: an arrow down
        c.FillRect(5, 2, 2, 5, sign);
        c.Line(3, 6, 6, 9, sign);
        c.Line(8, 6, 5, 9, sign);
        c.Line(3, 7, 5, 9, sign);
        c.Line(8, 7, 6, 9, sign);
        break;
    case 1:  // poisoned: a drop
        c.FillEllipse(6, 7, 2.5f, 2.5f, sign);
        c.Line(6, 2, 4, 6, sign);
        c.Line(6, 2, 8, 6, sign);
        c.Line(6, 3, 6, 6, sign);
        break;
    case 2:  // inverted: two arrows crossing
        c.Line(2, 4, 9, 4, sign);
        c.Line(9, 4, 7, 2, sign);
        c.Line(3, 8, 10, 8, sign);
        c.Line(3, 8, 5, 10, sign);
        break;
    default:  // faster: an arrow up
        c.FillRect(5, 5, 2, 5, sign);
        c.Line(3, 5, 6, 2, sign);
        c.Line(8, 5, 5, 2, sign);
        c.Line(3, 4, 5, 2, sign);
        c.Line(8, 4, 6, 2, sign);
        break;
    }
    c.Outline(Outline);
    return c;
}
}  // namespace

SheetWriter FxArt::BuildSheet() {
    SheetWriter sheet("fx", CellSize, CellSize, 8);
    SheetClip explosion{"explosion", 12, false, {}, {}};
    for (int f = 0; f < 6; ++f) {
        const std::string name = "explosion/" + std::to_string(f);
        sheet.Add(name, Explosion(f), Centre);
        explosion.frames.push_back(name);
    }
    // The last frame is the smoke clearing; the event sends the effect back to its pool.
    explosion.events.push_back({5 / explosion.frameRate, "Event", "Explode"});
    sheet.AddClip(explosion);

    SheetClip hit{"hit", 12, false, {}, {}};
    for (int f = 0; f < 4; ++f) {
        const std::string name = "hit/" + std::to_string(f);
        sheet.Add(name, HitSpark(f), Centre);
        hit.frames.push_back(name);
    }
    sheet.AddClip(hit);

    // The timing of a held weapon's own animator: its picture is a child of the weapon, so the
    // frames are never drawn; the attack's length and its keyed blow are what count.
    sheet.AddClip({"weapon_idle", 8, true, {"hit/3"}, {}});
    SheetClip weaponAttack{"weapon_attack", 8, false, hit.frames, {}};
    weaponAttack.events.push_back({0.6f * static_cast<float>(hit.frames.size()) / weaponAttack.frameRate, "Event", "AttackEvent"});
    sheet.AddClip(weaponAttack);

    SheetClip sparkle{"sparkle", 10, true, {}, {}};
    for (int f = 0; f < 4; ++f) {
        const std::string name = "sparkle/" + std::to_string(f);
        sheet.Add(name, Sparkle(f), Centre);
        sparkle.frames.push_back(name);
    }
    sheet.AddClip(sparkle);

    sheet.Add("landTarget", LandTarget(), Centre);
    sheet.Add("teamMarker", TeamMarker(), Centre);
    sheet.Add("circle", RangeCircle(), Centre);
    sheet.Add("ray", Ray(), {0, 0.5f});
    sheet.Add("impulse", ImpulseRing(), Centre);
    sheet.Add("arrow", Arrow(), Centre);
    sheet.Add("ball", Ball(Hex(0x9a9aa8), Hex(0x4a4a58), Hex(0x2a2a34)), Centre);
    sheet.Add("slimeBall", Ball(Hex(0xb8f8a0), Hex(0x5cc84a), Hex(0x34903a)), Centre);
    sheet.Add("needle", Needle(), Centre);
    sheet.Add("web", Web(), Centre);
    sheet.Add("fireball", Fireball(), Centre);
    sheet.Add("acid", Acid(), Centre);
    sheet.Add("woodChip", WoodChip(), Centre);
    sheet.Add("rune", RuneShard(), Centre);
    sheet.Add("paper", PaperDart(), Centre);
    sheet.Add("flyShot", FlyShot(), Centre);
    sheet.Add("fishShot", FishShot(), Centre);
    sheet.Add("webTrap", WebTrap(), Centre);
    sheet.Add("bubbles", Bubbles(), Centre);

    // A hamster's acid forms, flies and dissolves in one clip; its events launch and end it.
    SheetClip acid{"acid_spit", 10, false, {}, {}};
    for (int f = 0; f < 3; ++f) {
        const std::string name = "acid_born/" + std::to_string(f);
        sheet.Add(name, AcidForming(f), Centre);
        acid.frames.push_back(name);
    }
    acid.events.push_back({2.5f / acid.frameRate, "Event", "EndBornEvent"});
    for (int f = 0; f < 15; ++f) acid.frames.push_back("acid");
    acid.events.push_back({17.5f / acid.frameRate, "Event", "EndDieEvent"});
    sheet.AddClip(acid);

    SheetClip fire{"dance_fire", 6, false, {}, {}};
    for (int f = 0; f < 6; ++f) {
        const std::string name = "dance_fire/" + std::to_string(f);
        sheet.Add(name, DanceFire(f), Centre);
        fire.frames.push_back(name);
    }
    fire.events.push_back({5.5f / fire.frameRate, "Event", "EndAnimEvent"});
    sheet.AddClip(fire);

    sheet.Add("alien_charge", AlienShot(2), Centre);
    sheet.Add("alien_shot", AlienShot(3.5f), Centre);
    SheetClip charge{"alien_charge", 8, false, {"alien_charge", "alien_charge", "alien_charge"}, {}};
    charge.events.push_back({2.5f / charge.frameRate, "Event", "StartEvent"});
    sheet.AddClip(charge);
    sheet.AddClip({"alien_fly", 8, true, {"alien_shot"}, {}});

    sheet.Add("tongue", Tongue(), {0, 0.5f});
    sheet.Add("shallowWater", ShallowWater(), Centre);
    sheet.Add("dot_slow", EffectIcon(Hex(0x3a78d8), Hex(0xffffff), 0), Centre);
    sheet.Add("dot_hp", EffectIcon(Hex(0x5aa83a), Hex(0xe0ff8a), 1), Centre);
    sheet.Add("inversion_dot", EffectIcon(Hex(0x8a4ad8), Hex(0xffffff), 2), Centre);
    sheet.Add("buff_speed", EffectIcon(Hex(0xe0a020), Hex(0xffffff), 3), Centre);
    return sheet;
}

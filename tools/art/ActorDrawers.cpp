#include "tools/art/ActorDrawers.h"

#include <cmath>

#include "engine/core/Random.h"
#include "tools/art/ArtSeed.h"

namespace {
using ArtMath::Pi;
using ArtMath::Sin;
using ArtMath::Cos;

const Rgba White = Hex(0xffffff);
const Rgba Ink = Hex(0x1a1420);
const Rgba Pink = Hex(0xf08aa0);

int Round(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

// A two-by-two eye looking right: white with the pupil in its right column.
void Eye(PixelCanvas& c, int x, int y, Rgba pupil = Ink) {
    c.Set(x, y, White);
    c.Set(x, y + 1, White);
    c.Set(x + 1, y, pupil);
    c.Set(x + 1, y + 1, pupil);
}

// Hop height over a walk clip: one hop, a half sine.
float Hop(const ActorPose& p, float height) { return height * Sin(p.Phase() * Pi); }

// How far the body moves forward over an attack: back on the wind-up, far out on the blow.
int Lunge(const ActorPose& p) {
    static constexpr int offsets[] = {0, -1, -2, 3, 1, 0};
    return p.clip == ActorClip::Attack ? offsets[p.frame < 6 ? p.frame : 5] : 0;
}
bool Striking(const ActorPose& p) { return p.clip == ActorClip::Attack && p.frame == ActorPose::AttackKeyFrame; }
bool WindingUp(const ActorPose& p) { return p.clip == ActorClip::Attack && p.frame > 0 && p.frame < ActorPose::AttackKeyFrame; }

// Frames of a resource being hit: a shake to both sides.
int Shake(const ActorPose& p) {
    static constexpr int offsets[] = {1, -1, 1, 0, 0, 0};
    return p.clip == ActorClip::Hit ? offsets[p.frame < 6 ? p.frame : 5] : 0;
}
}  // namespace

void ActorDrawers::Hero(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = tunic, light = skin, dark = trousers and boots, accent = hair.
    const int f = FeetRow(c);
    const int cx = c.Width() / 2 + (Striking(pose) ? 1 : 0);
    int bob = 0, stride = 0;
    if (pose.clip == ActorClip::Idle) bob = Round(pose.Breath());
    if (pose.clip == ActorClip::Walk) {
        // Off by half a frame so that no two frames of the stride are alike.
        stride = Round(2 * Sin((pose.Phase() + 1.f / 12) * 2 * Pi));
        bob = stride == 2 || stride == -2 ? 0 : -1;
    }
    if (WindingUp(pose)) bob = 1;
    const Rgba skinDark = pal.light.Scaled(0.82f), scarf = Hex(0xd8403a);
    // Legs: the near one steps forward as the far one steps back.
    for (int leg = 0; leg < 2; ++leg) {
        const int x = cx - 3 + leg * 3 + (leg == 0 ? -stride : stride);
        c.FillRect(x, f - 3 + bob, 2, 4 - bob, pal.dark);
        c.FillRect(x, f - 1, 3, 2, pal.dark.Scaled(0.7f));
    }
    // Tunic with a belt, lit on the left.
    const int chest = f - 8 + bob;
    c.FillRect(cx - 3, chest, 7, 5, pal.body);
    c.FillRect(cx - 3, chest, 1, 5, pal.body.Scaled(1.2f));
    c.FillRect(cx + 3, chest, 1, 5, pal.body.Scaled(0.78f));
    c.FillRect(cx - 3, chest + 4, 7, 1, Hex(0x5a3a1e));
    c.Set(cx + 1, chest + 4, Hex(0xe8c050));
    // Scarf: a band under the chin whose tail flutters behind.
    c.FillRect(cx - 3, chest, 7, 1, scarf);
    const int flutter = pose.clip == ActorClip::Walk ? pose.frame % 2 : 0;
    c.Set(cx - 4, chest + 1, scarf);
    c.Set(cx - 5, chest + 1 + flutter, scarf.Scaled(0.85f));
    // Head: a big round face, hair over the top and back, two eyes looking right.
    const int head = chest - 7;
    c.FillRect(cx - 4, head + 1, 8, 6, pal.light);
    c.FillRect(cx - 3, head, 6, 1, pal.light);
    c.FillRect(cx + 3, head + 2, 1, 4, skinDark);
    c.FillRect(cx - 3, head + 6, 6, 1, skinDark);
    c.FillRect(cx - 4, head - 1, 8, 2, pal.accent);
    c.FillRect(cx - 3, head - 2, 6, 1, pal.accent);
    c.FillRect(cx - 5, head, 3, 5, pal.accent);
    c.FillRect(cx + 2, head + 1, 2, 1, pal.accent);  // fringe
    c.Set(cx - 3, head - 1, pal.accent.Scaled(1.3f));  // shine on the hair
    for (int ex : {cx, cx + 3}) {
        c.Set(ex, head + 3, Ink);
        c.Set(ex, head + 4, Ink);
    }
    c.Set(cx + 2, head + 5, Pink);
    // Arm: swings against the stride; on an attack it goes up and back, then forward.
    const int armX = cx - 1, armY = chest + 1;
    int handX = armX + stride, handY = chest + 4;
    if (WindingUp(pose)) { handX = cx - 4; handY = chest - 1 - pose.frame; }
    if (Striking(pose)) { handX = cx + 6; handY = chest + 1; }
    if (pose.clip == ActorClip::Attack && pose.frame == 4) { handX = cx + 4; handY = chest + 3; }
    c.Line(armX, armY, handX, handY, pal.body.Scaled(0.85f));
    c.Set(handX, handY, pal.light);
    if (Striking(pose))  // the sweep of the blow
        for (int k = 0; k < 5; ++k) c.Set(cx + 2 + k, chest - 4 + k, White.WithAlpha(static_cast<std::uint8_t>(110 + 30 * k)));
}

void ActorDrawers::Slime(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    float rx = 6, ry = 4.5f, lift = 0;
    const float dx = static_cast<float>(Lunge(pose));
    switch (pose.clip) {
    case ActorClip::Walk:
        lift = Hop(pose, 3);
        if (lift < 1) { rx = 6.8f; ry = 3.9f; } else { rx = 5.3f; ry = 5.2f; }
        break;
    case ActorClip::Attack: {
        static constexpr float squash[] = {0, 0.5f, 1.1f, -0.6f, 0.2f};
        rx += squash[pose.frame % 5];
        ry -= squash[pose.frame % 5];
        if (Striking(pose)) lift = 1;
        break;
    }
    default:
        rx += 0.8f * pose.Breath();
        ry -= 0.8f * pose.Breath();
        break;
    }
    const float cx = static_cast<float>(c.Width()) / 2.f + dx, bottom = static_cast<float>(FeetRow(c) + 1) - lift;
    const float cy = bottom - ry;
    c.ShadeEllipse(cx, cy, rx, ry, pal.light, pal.body, pal.dark);
    // A wet shine and a drop of the body's own colour inside.
    c.Set(Round(cx - rx * 0.55f), Round(cy - ry * 0.55f), White);
    c.Set(Round(cx - rx * 0.55f) + 1, Round(cy - ry * 0.55f), pal.light.Mixed(White, 0.5f));
    c.Set(Round(cx - rx * 0.3f), Round(cy + ry * 0.3f), pal.dark);
    const int ey = Round(cy - ry * 0.35f), ex = Round(cx + rx * 0.05f);
    Eye(c, ex - 1, ey);
    Eye(c, ex + 2, ey);
    if (Striking(pose) || pose.frame == ActorPose::AttackKeyFrame + 1) {
        c.FillRect(ex, ey + 3, 3, 1, Ink);
        c.Set(ex + 1, ey + 3, pal.accent);
    }
}

void ActorDrawers::Hedgehog(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = spines, light = spine tips, dark = feet, accent = face fur.
    const int f = FeetRow(c);
    int bob = 0, step = 0;
    float spine = 7.5f;
    if (pose.clip == ActorClip::Walk) { bob = pose.frame % 2; step = pose.frame % 2 == 0 ? 1 : -1; }
    if (pose.clip == ActorClip::Idle) { spine += pose.Breath(); bob = Round(pose.Breath()); }
    if (WindingUp(pose)) { bob = 1; spine = 8.5f; }
    if (Striking(pose)) spine = 9.f;
    const float cx = static_cast<float>(c.Width()) / 2.f - 0.5f + static_cast<float>(Lunge(pose)), cy = static_cast<float>(f) - 3.5f + static_cast<float>(bob);
    // Feet first, the body covers their tops.
    c.FillRect(Round(cx) - 3 + step, f - 1, 2, 2, pal.dark);
    c.FillRect(Round(cx) + 2 - step, f - 1, 2, 2, pal.dark);
    // Spines fan over the back, from the tail round to the top of the head.
    for (int i = 0; i < 9; ++i) {
        const float a = (45.f + static_cast<float>(i) * 18.f) * Pi / 180.f;
        const float len = (i % 2 == 0 ? spine : spine - 1.5f);
        const int x1 = Round(cx + Cos(a) * len * 0.95f), y1 = Round(cy - Sin(a) * len * 0.75f);
        c.Line(Round(cx), Round(cy), x1, y1, pal.body);
        c.Set(x1, y1, pal.light);
    }
    c.ShadeEllipse(cx - 0.5f, cy, 6, 4, pal.body.Scaled(1.15f), pal.body, pal.body.Scaled(0.75f));
    // Spine texture on the body.
    for (int i = 0; i < 6; ++i) c.Set(Round(cx) - 4 + (i * 5) % 7, Round(cy) - 2 + (i * 3) % 4, pal.light);
    // Face: a furry snout to the right with a black nose and a dark eye.
    c.ShadeEllipse(cx + 4, cy + 1, 3.2f, 2.6f, pal.accent.Scaled(1.1f), pal.accent, pal.accent.Scaled(0.8f));
    c.Set(Round(cx + 7), Round(cy + 1), Ink);
    c.Set(Round(cx + 4), Round(cy - 1), Ink);
    if (Striking(pose)) c.Set(Round(cx + 5), Round(cy + 2), Hex(0x8a2020));
}

void ActorDrawers::Bee(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = abdomen, light = its lit side, dark = head, accent = stripes.
    const int f = FeetRow(c);
    float bob = pose.frame >= 2 ? 1.f : 0.f, dy = 0;
    if (pose.clip == ActorClip::Walk) bob = 1.5f * pose.Swing();
    if (WindingUp(pose)) dy = -static_cast<float>(pose.frame);
    if (Striking(pose)) dy = 2;
    const float cx = static_cast<float>(c.Width()) / 2.f - 1 + static_cast<float>(Lunge(pose)), cy = static_cast<float>(f) - 5.f + bob + dy;
    // Wings behind the body, beating: up on even frames, down on odd.
    const bool up = pose.frame % 2 == 0;
    const Rgba wing = Hex(0xe8f4ff, 170);
    c.FillEllipse(cx - 1, cy - (up ? 4.5f : 2.5f), 2.8f, up ? 2.2f : 1.6f, wing);
    c.FillEllipse(cx + 1.5f, cy - (up ? 4.f : 2.5f), 2.2f, up ? 2.f : 1.4f, wing);
    // Stinger, abdomen with stripes, head with an eye and an antenna.
    c.Set(Round(cx - 5.5f), Round(cy), Ink);
    c.Set(Round(cx - 6.5f), Round(cy + (Striking(pose) ? 1 : 0)), Ink);
    c.ShadeEllipse(cx - 1, cy, 4.5f, 3.2f, pal.light, pal.body, pal.body.Scaled(0.8f));
    for (int y = Round(cy - 4); y <= Round(cy + 4); ++y)
        for (int x : {Round(cx - 3), Round(cx - 2), Round(cx + 1)})
            if (c.Get(x, y).a == 255 && c.Get(x, y) != Ink) c.Set(x, y, pal.accent);
    c.ShadeEllipse(cx + 4, cy - 0.5f, 2.4f, 2.4f, pal.dark.Scaled(1.4f), pal.dark, pal.dark);
    c.Set(Round(cx + 4.5f), Round(cy - 1), White);
    c.Set(Round(cx + 5), Round(cy - 1), Ink);
    c.Line(Round(cx + 4), Round(cy - 3), Round(cx + 6), Round(cy - 5), pal.dark);
}

void ActorDrawers::Hamster(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = fur, light = belly, dark = feet and ears' inside, accent = cheeks.
    const int f = FeetRow(c);
    int bob = 0, step = 0;
    if (pose.clip == ActorClip::Idle) bob = Round(pose.Breath());
    if (pose.clip == ActorClip::Walk) { bob = pose.frame % 2 == 0 ? 0 : -1; step = pose.frame % 2 == 0 ? 1 : -1; }
    if (WindingUp(pose)) bob = 1;
    const float cx = static_cast<float>(c.Width()) / 2.f + static_cast<float>(Lunge(pose)), cy = static_cast<float>(f) - 4.f + static_cast<float>(bob);
    c.FillRect(Round(cx) - 3 + step, f - 1, 2, 2, pal.dark);
    c.FillRect(Round(cx) + 2 - step, f - 1, 2, 2, pal.dark);
    // Ears, then the round body over them.
    c.FillEllipse(cx - 2, cy - 4.2f, 1.6f, 1.6f, pal.body);
    c.FillEllipse(cx + 2.5f, cy - 4.5f, 1.6f, 1.6f, pal.body);
    c.Set(Round(cx - 2), Round(cy - 4.5f), Pink);
    c.Set(Round(cx + 2.5f), Round(cy - 4.8f), Pink);
    c.ShadeEllipse(cx, cy, 5.5f, 4.5f, pal.body.Scaled(1.15f), pal.body, pal.body.Scaled(0.78f));
    c.FillEllipse(cx + 1.5f, cy + 1.5f, 3.2f, 2.6f, pal.light);
    const float cheek = WindingUp(pose) ? 2.2f : 1.4f;  // stuffing its cheeks before the spit
    c.FillEllipse(cx + 3.5f, cy + 0.5f, cheek, cheek * 0.8f, pal.accent);
    c.Set(Round(cx + 2.5f), Round(cy - 2), Ink);
    c.Set(Round(cx + 2.5f), Round(cy - 1), Ink);
    c.Set(Round(cx + 5.5f), Round(cy - 0.5f), Pink);
    if (Striking(pose)) {
        c.FillRect(Round(cx + 4), Round(cy + 1), 2, 2, Ink);
        c.Set(Round(cx + 7), Round(cy + 1), pal.light);
    }
}

void ActorDrawers::Grasshopper(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = green, light = belly, dark = legs, accent = eye.
    const int f = FeetRow(c);
    float lift = 0;
    if (pose.clip == ActorClip::Walk) lift = Hop(pose, 4);
    const int twitch = pose.clip == ActorClip::Idle ? Round(pose.Breath()) : 0;  // antennae feel about
    const float cx = static_cast<float>(c.Width()) / 2.f - 1 + static_cast<float>(Lunge(pose)), cy = static_cast<float>(f) - 3.f - lift;
    const bool airborne = lift >= 1 || Striking(pose);
    // Hind leg: folded on the ground, stretched out behind in a jump.
    const int kx = Round(cx - 2), ky = Round(cy - 4);
    if (airborne) {
        c.Line(Round(cx - 1), Round(cy), Round(cx - 5), Round(cy + 2), pal.dark);
        c.Line(Round(cx - 5), Round(cy + 2), Round(cx - 7), Round(cy + 3), pal.dark);
    } else {
        c.Line(Round(cx), Round(cy), kx, ky, pal.dark);
        c.Line(kx, ky, Round(cx - 5), f, pal.dark);
        c.Line(kx + 1, ky, Round(cx - 4), f - 1, pal.dark);
    }
    // Front legs.
    c.Line(Round(cx + 2), Round(cy + 1), Round(cx + 3), airborne ? Round(cy + 3) : f, pal.dark);
    c.Line(Round(cx + 4), Round(cy + 1), Round(cx + 5), airborne ? Round(cy + 3) : f, pal.dark);
    c.ShadeEllipse(cx, cy, 5.2f, 2.3f, pal.light, pal.body, pal.body.Scaled(0.75f));
    c.Line(Round(cx - 4), Round(cy - 1), Round(cx + 2), Round(cy - 2), pal.body.Scaled(0.7f));  // wing edge
    c.ShadeEllipse(cx + 5, cy - 1, 2.3f, 2.3f, pal.light, pal.body, pal.body.Scaled(0.8f));
    c.Set(Round(cx + 5.5f), Round(cy - 2), pal.accent);
    c.Set(Round(cx + 6), Round(cy - 2), Ink);
    c.Line(Round(cx + 5), Round(cy - 3), Round(cx + 8 - static_cast<float>(twitch)), Round(cy - 7 + static_cast<float>(twitch)), pal.dark);
    c.Line(Round(cx + 6), Round(cy - 3), Round(cx + 9), Round(cy - 6 + static_cast<float>(twitch)), pal.dark);
}

void ActorDrawers::Frog(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = skin, light = belly, dark = legs, accent = tongue.
    const int f = FeetRow(c);
    float lift = 0, ry = 3.6f;
    if (pose.clip == ActorClip::Walk) lift = Hop(pose, 3);
    if (pose.clip == ActorClip::Idle) ry += 0.8f * pose.Breath();  // throat breathing
    const float cx = static_cast<float>(c.Width()) / 2.f - 1 + static_cast<float>(Striking(pose) ? 0 : Lunge(pose)), cy = static_cast<float>(f + 1) - ry - lift;
    c.ShadeEllipse(cx - 4, static_cast<float>(f - 1) - lift, 2.6f, 1.6f, pal.body, pal.dark, pal.dark.Scaled(0.8f));
    c.ShadeEllipse(cx, cy, 6, ry, pal.body.Scaled(1.15f), pal.body, pal.body.Scaled(0.75f));
    c.FillEllipse(cx + 1.5f, cy + 1.5f, 3.5f, 1.6f, pal.light);
    // Bulging eyes on top.
    for (float ex : {cx + 0.5f, cx + 3.8f}) {
        c.FillEllipse(ex, cy - ry + 0.5f, 1.8f, 1.8f, pal.body);
        Eye(c, Round(ex - 1), Round(cy - ry - 0.5f));
    }
    c.Line(Round(cx + 2), Round(cy + 1), Round(cx + 5), Round(cy + 1), pal.dark);  // mouth
    c.Set(Round(cx + 4), f, pal.dark);
    c.Set(Round(cx + 2), f, pal.dark);
    if (pose.clip == ActorClip::Attack && pose.frame >= 2 && pose.frame <= 4) {
        // The tongue lashes out on the blow.
        const int reach = Striking(pose) ? c.Width() - 1 : Round(cx + 7);
        c.Line(Round(cx + 5), Round(cy + 1), reach, Round(cy + 1), pal.accent);
        c.FillRect(reach - 1, Round(cy), 2, 2, pal.accent);
    }
}

void ActorDrawers::Spider(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = abdomen and legs, light = its marks, dark = unused, accent = eyes.
    const int f = FeetRow(c);
    const float rear = Striking(pose) ? 3.f : WindingUp(pose) ? 1.f : 0.f;
    const float breathe = pose.clip == ActorClip::Idle ? static_cast<float>(Round(pose.Breath())) : 0.f;  // body sinks between its legs
    const float cx = static_cast<float>(c.Width()) / 2.f - 1 + static_cast<float>(Lunge(pose)), cy = static_cast<float>(f) - 5.f - rear * 0.5f + breathe;
    // Four legs arching high over the body (the far side hides behind the near one at this
    // size); alternate legs lift while walking.
    static constexpr float footX[] = {-7.5f, -4.f, 3.5f, 7.f};
    for (int i = 0; i < 4; ++i) {
        const bool lifted = pose.clip == ActorClip::Walk && (i + pose.frame) % 2 == 0;
        const float hipX = cx + (static_cast<float>(i) - 1.5f) * 1.2f;
        float fx = cx + footX[i] + (lifted ? (i < 2 ? -1.f : 1.f) : 0.f);
        float fy = static_cast<float>(f) - (lifted ? 1.f : 0.f);
        if (i == 3 && rear > 0) { fx += 1; fy = cy - 2 - rear; }  // the front leg raised to strike
        const float kneeX = hipX + (fx - hipX) * 0.6f, kneeY = cy - 4.f - (lifted ? 1.f : 0.f);
        const Rgba leg = i % 2 == 0 ? pal.body.Scaled(0.75f) : pal.body;
        c.Line(Round(hipX), Round(cy), Round(kneeX), Round(kneeY), leg);
        c.Line(Round(kneeX), Round(kneeY), Round(fx), Round(fy), leg);
    }
    c.ShadeEllipse(cx - 2.5f, cy - 0.5f, 3.6f, 2.8f, pal.body.Scaled(1.3f), pal.body, pal.body.Scaled(0.7f));
    c.Set(Round(cx - 3), Round(cy - 1), pal.light);
    c.Set(Round(cx - 2), Round(cy), pal.light);
    c.Set(Round(cx - 3), Round(cy + 1), pal.light);
    c.ShadeEllipse(cx + 2, cy, 2.f, 2.f, pal.body.Scaled(1.3f), pal.body, pal.body.Scaled(0.8f));
    c.Set(Round(cx + 3), Round(cy - 1), pal.accent);
    c.Set(Round(cx + 4), Round(cy - 1), pal.accent);
    c.Set(Round(cx + 4), Round(cy), pal.accent);
    if (Striking(pose)) { c.Set(Round(cx + 5), Round(cy + 2), White); c.Set(Round(cx + 4), Round(cy + 2), White); }
}

void ActorDrawers::Tree(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = leaves, light = lit leaves, dark = shaded leaves, accent = bark.
    const int f = FeetRow(c);
    const int cx = c.Width() / 2;
    constexpr int stumpHeight = 3;
    PixelCanvas tree(c.Width(), c.Height());
    const int sway = pose.clip == ActorClip::Idle ? Round(pose.Breath()) : Shake(pose);
    // Trunk with bark lines and roots.
    const int trunkTop = f - 16;
    tree.FillRect(cx - 3, trunkTop, 6, f - trunkTop + 1, pal.accent);
    tree.FillRect(cx - 3, trunkTop, 2, f - trunkTop + 1, pal.accent.Scaled(1.2f));
    tree.FillRect(cx + 2, trunkTop, 1, f - trunkTop + 1, pal.accent.Scaled(0.75f));
    for (int y = trunkTop + 2; y < f; y += 3) tree.Set(cx - (y % 2), y, pal.accent.Scaled(0.7f));
    tree.FillRect(cx - 5, f, 3, 1, pal.accent.Scaled(0.85f));
    tree.FillRect(cx + 2, f, 3, 1, pal.accent.Scaled(0.85f));
    // Canopy: overlapping leaf clusters, lit from the upper left; it sways over the trunk.
    const float top = static_cast<float>(trunkTop);
    const float cxs = static_cast<float>(cx + sway);
    tree.ShadeEllipse(cxs - 7, top - 2, 7, 6, pal.light, pal.body, pal.dark);
    tree.ShadeEllipse(cxs + 7, top - 2, 7, 6, pal.light, pal.body, pal.dark);
    tree.ShadeEllipse(cxs, top - 9, 9, 8, pal.light, pal.body, pal.dark);
    tree.ShadeEllipse(cxs + 1, top - 2, 8, 5, pal.light, pal.body, pal.dark);
    RandomSource rng(ArtSeed::Of("tree-leaves"));
    for (int i = 0; i < 14; ++i) {
        const int x = Round(cxs) + rng.Range(-12, 13), y = Round(top) - rng.Range(0, 16);
        if (tree.Get(x, y).a == 255) tree.Set(x, y, i % 3 == 0 ? pal.light.Scaled(1.1f) : pal.dark);
    }
    if (pose.clip == ActorClip::Hit)  // leaves shaken loose
        for (int i = 0; i < 4; ++i) tree.Set(cx - 10 + i * 6, Round(top) + 4 + pose.frame * 2 + i % 2, pal.body);
    if (pose.clip != ActorClip::Death || pose.frame == 0) {
        c.Draw(tree, 0, 0);
        return;
    }
    // Death: the tree breaks above the stump and falls to the right.
    static constexpr float angles[] = {0, 0.35f, 0.8f, 1.25f, 1.57f};
    const float a = angles[pose.frame < 5 ? pose.frame : 4];
    const int breakRow = f - stumpHeight;
    PixelCanvas upper(c.Width(), c.Height());
    for (int y = 0; y <= breakRow; ++y)
        for (int x = 0; x < c.Width(); ++x) upper.Set(x, y, tree.Get(x, y));
    for (int y = breakRow + 1; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) c.Set(x, y, tree.Get(x, y));
    // Falling to the right is clockwise on screen; the fallen trunk lies along the ground.
    // Lying down it is seen foreshortened; the crown rests on the ground and lifts the trunk.
    static constexpr float flatten[] = {1, 1, 0.9f, 0.75f, 0.62f};
    static constexpr int rest[] = {0, 0, 0, -2, -3};
    const int i = pose.frame < 5 ? pose.frame : 4;
    const PixelCanvas fallen = upper.Transformed(-a, static_cast<float>(cx) + 3.f, static_cast<float>(breakRow) + 1.f, 1, 1).Transformed(0, static_cast<float>(cx), static_cast<float>(breakRow) + 1.f, 1, flatten[i]);
    c.Draw(fallen, 0, rest[i]);
    c.FillRect(cx - 3, breakRow + 1, 6, 1, pal.accent.Scaled(1.35f));  // the fresh cut
}

void ActorDrawers::Stone(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = rock, light, dark, accent = moss or crystal.
    const int f = FeetRow(c);
    const float cx = static_cast<float>(c.Width()) / 2.f + static_cast<float>(Shake(pose));
    if (pose.clip == ActorClip::Death) {
        // Crumbles: the pieces part and sink, leaving rubble.
        const float spread = static_cast<float>(pose.frame);
        const float sink = static_cast<float>(pose.frame) * 0.6f;
        c.ShadeEllipse(cx - 2 - spread, static_cast<float>(f) - 2.5f + sink * 0.5f, 3.5f - sink * 0.3f, 2.8f - sink * 0.3f, pal.light, pal.body, pal.dark);
        c.ShadeEllipse(cx + 2.5f + spread, static_cast<float>(f) - 2.f + sink * 0.5f, 3.f - sink * 0.3f, 2.5f - sink * 0.3f, pal.light, pal.body, pal.dark);
        c.ShadeEllipse(cx, static_cast<float>(f) - 5.5f + sink * 1.5f, 3.f - sink * 0.2f, 2.5f - sink * 0.2f, pal.light, pal.body, pal.dark);
        for (int i = 0; i < pose.frame * 2; ++i) c.FillEllipse(cx - 6 + static_cast<float>(i) * 2.f, static_cast<float>(f) - 1.f - static_cast<float>(i % 3), 1.3f, 1.1f, Hex(0xd8d0c8, 200));
        return;
    }
    c.ShadeEllipse(cx - 4, static_cast<float>(f) - 1.5f, 3, 2.5f, pal.light, pal.body, pal.dark);
    c.ShadeEllipse(cx + 0.5f, static_cast<float>(f + 1) - 5.f, 6, 5, pal.light, pal.body, pal.dark);
    // Cracks and moss.
    c.Line(Round(cx + 1), f - 8, Round(cx + 2), f - 5, pal.dark);
    c.Line(Round(cx + 2), f - 5, Round(cx + 4), f - 4, pal.dark);
    c.Set(Round(cx - 2), f - 3, pal.dark);
    c.FillRect(Round(cx - 2), f - 9, 3, 1, pal.accent);
    c.Set(Round(cx - 3), f - 8, pal.accent);
    c.Set(Round(cx + 1), f - 9, pal.accent.Scaled(1.2f));
    if (pose.clip == ActorClip::Idle) c.Set(Round(cx - 4) + pose.frame, f - 7 + pose.frame / 2, White);  // a glint sliding over
    if (pose.clip == ActorClip::Hit)  // chips fly off
        for (int i = 0; i < 3; ++i) c.Set(Round(cx) - 4 + i * 4 + pose.frame, f - 10 - pose.frame - i, pal.light);
}

void ActorDrawers::FishingSpot(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = fish shadow, light = ripples, dark = the darker water of the spot, accent =
    // bubbles. Lies flat on the water.
    const float cx = static_cast<float>(c.Width()) / 2.f, cy = static_cast<float>(FeetRow(c)) - 4.f;
    const float fade = pose.clip == ActorClip::Death ? 1 - static_cast<float>(pose.frame) / 6.f : 1;
    auto faded = [&](Rgba col, float alpha) { return col.WithAlpha(static_cast<std::uint8_t>(alpha * fade)); };
    c.FillEllipse(cx, cy, 7, 3.5f, faded(pal.dark, 110));
    // The fish circling under the surface.
    const float swim = 1.5f * pose.Swing();
    c.FillEllipse(cx - 0.5f + swim, cy, 3.5f, 1.5f, faded(pal.body, 150));
    c.FillRect(Round(cx - 5 + swim), Round(cy) - 1, 1, 3, faded(pal.body, 150));
    // Two rings spreading out, seen at a slant.
    for (int ring = 0; ring < 2; ++ring) {
        float t = pose.Phase() + static_cast<float>(ring) * 0.5f;
        if (t >= 1) t -= 1;
        const float r = 2.5f + 5.f * t;
        PixelCanvas rings(c.Width(), c.Height());
        rings.Ring(cx, cy, r, r - 1.2f, faded(pal.light, 240 * (1 - t * 0.5f)));
        c.Draw(rings.Transformed(0, cx, cy, 1, 0.5f), 0, 0);
    }
    if (pose.clip == ActorClip::Hit) {
        // A splash of drops.
        for (int i = 0; i < 5; ++i) c.Set(Round(cx) - 4 + i * 2, Round(cy) - 2 - pose.frame - (i % 2) * 2, White);
    } else if (fade > 0.3f) {
        c.Set(Round(cx + 2), Round(cy) - 1 - pose.frame % 3, pal.accent);
        c.Set(Round(cx - 2), Round(cy) - 2 - (pose.frame + 1) % 3, pal.accent);
    }
}

void ActorDrawers::Stump(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = bark, light = cut wood, dark = rings, accent = moss.
    const int f = FeetRow(c);
    const float cx = static_cast<float>(c.Width()) / 2.f + static_cast<float>(Shake(pose));
    const int sink = pose.clip == ActorClip::Death ? pose.frame : 0;
    const int top = f - 7 + sink;
    if (sink < 5) {
        c.FillRect(Round(cx) - 5, top + 1, 10, f - top, pal.body);
        c.FillRect(Round(cx) - 5, top + 1, 2, f - top, pal.body.Scaled(1.2f));
        c.FillRect(Round(cx) + 3, top + 1, 2, f - top, pal.body.Scaled(0.75f));
        c.FillRect(Round(cx) - 7, f - 1, 3, 2, pal.body);
        c.FillRect(Round(cx) + 4, f - 1, 3, 2, pal.body.Scaled(0.8f));
        c.FillEllipse(cx, static_cast<float>(top) + 1.f, 5, 2, pal.light);
        c.Ring(cx, static_cast<float>(top) + 1.f, 3, 2, pal.dark);
        c.Set(Round(cx), top + 1, pal.dark);
        c.FillRect(Round(cx) - 4, f - 2, 2, 1, pal.accent);
        if (pose.clip == ActorClip::Idle) c.Set(Round(cx) - 3 + pose.frame * 2, top + 1, White.WithAlpha(200));  // sap glistening
    }
    if (pose.clip != ActorClip::Idle)  // wood chips
        for (int i = 0; i < 3; ++i) c.Set(Round(cx) - 5 + i * 5, top - 2 - pose.frame + i % 2, pal.light);
    if (pose.clip == ActorClip::Death)
        for (int i = 0; i < pose.frame; ++i) c.FillEllipse(cx - 4 + static_cast<float>(i) * 2.f, static_cast<float>(f) - 1.f, 1.3f, 1.f, pal.body.Scaled(0.9f));
}

void ActorDrawers::Bush(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = leaves, light, dark, accent = berries.
    const int f = FeetRow(c);
    const float shrink = pose.clip == ActorClip::Death ? static_cast<float>(pose.frame) * 0.18f : 0;
    const float rustle = pose.clip == ActorClip::Idle ? pose.Breath() : static_cast<float>(Shake(pose));
    const float cx = static_cast<float>(c.Width()) / 2.f;
    const float k = 1 - shrink;
    c.ShadeEllipse(cx - 3 + rustle, static_cast<float>(f + 1) - 3.5f * k, 3.5f * k, 3.5f * k, pal.light, pal.body, pal.dark);
    c.ShadeEllipse(cx + 3 + rustle, static_cast<float>(f + 1) - 3.5f * k, 3.5f * k, 3.5f * k, pal.light, pal.body, pal.dark);
    c.ShadeEllipse(cx + rustle, static_cast<float>(f + 1) - 6 * k, 4.5f * k, 4.5f * k, pal.light, pal.body, pal.dark);
    if (pose.clip != ActorClip::Death || pose.frame < 3) {
        c.Set(Round(cx - 2 + rustle), f - 5, pal.accent);
        c.Set(Round(cx + 3 + rustle), f - 3, pal.accent);
        c.Set(Round(cx + 1 + rustle), f - 8, pal.accent);
    }
    if (pose.clip != ActorClip::Idle)  // leaves flying off
        for (int i = 0; i < 3; ++i) c.Set(Round(cx) - 6 + i * 6, f - 10 - pose.frame + i % 2, pal.body);
}

void ActorDrawers::Teleport(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = stone ring, light = its lit top, dark = its shade, accent = the portal's glow.
    const int f = FeetRow(c);
    const float cx = static_cast<float>(c.Width()) / 2.f + static_cast<float>(Shake(pose)), cy = static_cast<float>(f) - 2.5f;
    const float glow = pose.clip == ActorClip::Death ? 1 - static_cast<float>(pose.frame) / 5.f : 1;
    c.ShadeEllipse(cx, cy, 7, 3, pal.light, pal.body, pal.dark);
    c.FillEllipse(cx, cy - 0.5f, 5, 1.8f, pal.accent.Scaled(0.6f + 0.4f * glow));
    // Motes rising from the pad and circling, one step on each frame.
    for (int i = 0; i < 4; ++i) {
        const float a = (static_cast<float>(i) * 0.25f + pose.Phase() * 0.25f) * 2 * Pi;
        const int x = Round(cx + Cos(a) * 4.5f), y = Round(cy - 2 - 2.5f * static_cast<float>(i) - static_cast<float>(pose.frame % 2));
        if (glow > 0.25f) c.Set(x, y, pal.accent.Mixed(White, 0.5f).WithAlpha(static_cast<std::uint8_t>(230 * glow)));
    }
    c.Set(Round(cx - 4), Round(cy - 1), pal.light.Scaled(1.2f));
}

void ActorDrawers::Healer(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = basin stone, light, dark, accent = the healing water.
    const int f = FeetRow(c);
    const float cx = static_cast<float>(c.Width()) / 2.f + static_cast<float>(Shake(pose));
    const int sink = pose.clip == ActorClip::Death ? pose.frame : 0;
    c.FillRect(Round(cx) - 2, f - 3 + sink, 4, 4 - sink, pal.body);
    c.FillRect(Round(cx) - 2, f - 3 + sink, 1, 4 - sink, pal.light);
    c.ShadeEllipse(cx, static_cast<float>(f) - 4.f + static_cast<float>(sink), 5.5f, 2.2f, pal.light, pal.body, pal.dark);
    c.FillEllipse(cx, static_cast<float>(f) - 4.5f + static_cast<float>(sink), 4, 1.2f, pal.accent);
    if (pose.clip == ActorClip::Death && pose.frame >= 3) return;
    // A heart floats up and down above the basin.
    const int hy = f - 11 - Round(pose.Breath()) + sink;
    const int hx = Round(cx) - 2;
    const Rgba red = Hex(0xe8384a);
    c.FillRect(hx, hy, 2, 2, red);
    c.FillRect(hx + 3, hy, 2, 2, red);
    c.FillRect(hx, hy + 1, 5, 2, red);
    c.FillRect(hx + 1, hy + 3, 3, 1, red);
    c.Set(hx + 2, hy + 4, red);
    c.Set(hx, hy, Hex(0xff8a9a));
}

void ActorDrawers::Plane(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = paper, light = its lit upper wing, dark = the fold and keel, accent = the eye.
    // A folded paper plane that hovers: it bobs while idle, rocks while flying and dives nose
    // first at its target on the blow.
    const int f = FeetRow(c);
    float lift = 3 + 1.5f * pose.Breath(), tilt = 0;
    if (pose.clip == ActorClip::Walk) {
        lift = 4 + 1.5f * pose.Swing();
        tilt = pose.frame % 2 == 0 ? 1.f : -1.f;
    }
    if (WindingUp(pose)) { lift = 4.f + static_cast<float>(pose.frame); tilt = -1; }
    if (Striking(pose)) { lift = 1; tilt = 2; }
    const float dx = static_cast<float>(Lunge(pose));
    const float keelY = static_cast<float>(f) - lift;
    for (int x = 1; x <= 13; ++x) {
        // The wing rises from the nose (right) to the tail (left); tilting lowers the nose.
        const float t = static_cast<float>(13 - x) / 12.f;
        const int nose = Round(keelY - 3 + tilt * (1 - t) * 1.5f);
        const int top = Round(static_cast<float>(nose) - t * 6);
        const int px = Round(static_cast<float>(x) + dx);
        for (int y = top; y <= nose; ++y) c.Set(px, y, y < nose - 1 ? pal.light : pal.body);
        c.Set(px, nose + 1, pal.dark);  // the keel under the fold
        if (x < 7) c.Set(px, nose + 2, pal.dark.Scaled(0.9f));
    }
    c.Set(Round(11 + dx), Round(keelY - 4 + tilt), pal.accent);  // a drawn-on eye
}

void ActorDrawers::SpiderFrog(PixelCanvas& c, const ActorPose& pose, const ActorPalette& pal) {
    // pal: body = skin, light = belly, dark = legs, accent = tongue. A frog grown spider legs:
    // the legs arch around the body, which breathes, jumps and lashes its tongue like a frog.
    const int f = FeetRow(c);
    const float lift = pose.clip == ActorClip::Walk ? Hop(pose, 2) : 0;
    const float cx = static_cast<float>(c.Width()) / 2.f - 1 + static_cast<float>(Striking(pose) ? 0 : Lunge(pose));
    static constexpr float footX[] = {-7.5f, -5.f, 4.5f, 7.f};
    for (int i = 0; i < 4; ++i) {
        const bool lifted = pose.clip == ActorClip::Walk && (i + pose.frame) % 2 == 0;
        const float hipX = cx + (static_cast<float>(i) - 1.5f) * 1.4f, hipY = static_cast<float>(f) - 4.f - lift;
        const float fx = cx + footX[i], fy = static_cast<float>(f) - (lifted ? 1.f : 0.f);
        const float kneeX = hipX + (fx - hipX) * 0.5f, kneeY = static_cast<float>(f) - 11.f - lift;
        const Rgba leg = i % 2 == 0 ? pal.dark.Scaled(0.8f) : pal.dark;
        c.Line(Round(hipX), Round(hipY), Round(kneeX), Round(kneeY), leg);
        c.Line(Round(kneeX), Round(kneeY), Round(fx), Round(fy), leg);
    }
    Frog(c, pose, pal);
}

/*
 * Turns the table of actor kinds into sprite sheets. BuildSheet walks the clips of a kind's role
 * and, for each frame, has the kind's drawer paint a small body, enlarges it and lays it over a
 * shadow. Creature deaths are the exception: they are squashed from an idle pose instead of being
 * painted by the drawer. The shadow and the pivot both derive from the same feet row, so a change
 * to one must be made to the other.
 */
#include "tools/art/ActorArt.h"

#include <stdexcept>

#include "tools/art/ActorDrawers.h"

namespace {
const Rgba Shadow = Hex(0x10101c, 80);

// Pixels of the smaller drawing repeated scale times each way.
PixelCanvas Enlarged(const PixelCanvas& small, int scale) {
    if (scale == 1) return small;
    PixelCanvas big(small.Width() * scale, small.Height() * scale);
    // Integer division picks the source pixel: at scale 2, columns 0 and 1 both read column 0, so
    // edges stay hard.
    for (int y = 0; y < big.Height(); ++y)
        for (int x = 0; x < big.Width(); ++x) big.Set(x, y, small.Get(x / scale, y / scale));
    return big;
}

// Works at the unscaled size: a 32x32 kind of scale 2 is drawn on a 16x16 canvas. The outline is
// added here, after the drawer has finished the shape, and so is enlarged along with the body.
PixelCanvas DrawBody(const ActorKind& kind, const ActorPose& pose) {
    PixelCanvas body(kind.width / kind.scale, kind.height / kind.scale);
    kind.draw(body, pose, kind.palette);
    if (!kind.Flat()) body.Outline(kind.palette.outline);
    return body;
}

// A creature's death made from its idle pose: a white flash, then it flattens into a puff of
// dust that stays on the ground.
PixelCanvas CreatureDeath(const ActorKind& kind, const ActorPose& pose) {
    // Each death frame starts again from idle frame 0, so squashing never builds on an already
    // squashed picture.
    const PixelCanvas idle = DrawBody(kind, {ActorClip::Idle, 0, 4});
    // The three tables are indexed by death frame and hold five entries, matching the five frames
    // in Clips. Frame 2, for example, is 1.3 times as wide, half as high and tinted 0.15 towards
    // white.
    static constexpr float squashX[] = {1.f, 1.15f, 1.3f, 1.45f, 1.5f};
    static constexpr float squashY[] = {1.f, 0.75f, 0.5f, 0.3f, 0.18f};
    static constexpr float flash[] = {0.7f, 0.35f, 0.15f, 0.f, 0.f};
    // Frames past the tables repeat the last entry, so a longer clip would hold the flattened
    // pose.
    const int i = pose.frame < 5 ? pose.frame : 4;
    // The bottom edge of the feet row is the fixed point of the squash; the body sinks towards the
    // ground while the feet stay in place.
    const float feet = static_cast<float>(FeetRow(idle)) + 1.f;
    PixelCanvas out = idle.Transformed(0, static_cast<float>(idle.Width()) / 2.f, feet, squashX[i], squashY[i]);
    out.Tint(Hex(0xffffff), flash[i]);
    // Dust is painted after the tint, so it keeps its own colour. The three puffs sit left, centre
    // and right, 4, 5 and 6 pixels apart on frames 2, 3 and 4.
    if (i >= 2) {
        const Rgba dust = Hex(0xe8e4dc, 210);
        const float spread = 2.f + static_cast<float>(i);
        for (int k = 0; k < 3; ++k) {
            const float x = static_cast<float>(idle.Width()) / 2.f + static_cast<float>(k - 1) * spread;
            // Only the middle puff (k = 1) rises, by i - 1 pixels: 1, 2, then 3.
            out.FillEllipse(x, feet - 1.5f - static_cast<float>((k % 2) * (i - 1)), 1.2f + 0.3f * static_cast<float>(i), 1.f + 0.25f * static_cast<float>(i), dust);
        }
    }
    return out;
}

void AddShadow(PixelCanvas& c, const ActorKind& kind) {
    const float y = static_cast<float>((kind.height / kind.scale - 2) * kind.scale);
    // Wide resources get a narrower shadow in proportion, as most of their width is crown: a
    // 72-pixel tree has a radius of 10.8, where 0.3 would give 21.6. A 16-pixel kind gets 4.8.
    const float rx = static_cast<float>(kind.width) * (kind.role == ActorRole::Resource && kind.width > 32 ? 0.15f : 0.3f);
    c.FillEllipse(static_cast<float>(kind.width) / 2.f, y, rx, 1.6f * static_cast<float>(kind.scale), Shadow);
}
}  // namespace

// The lists are static, so the returned reference stays valid. Changing the creature death's frame
// count also means changing the tables in CreatureDeath.
const std::vector<ActorClipPlan>& ActorArt::Clips(ActorRole role) {
    static const std::vector<ActorClipPlan> creature{
        {ActorClip::Idle, "idle", 4, 8, true},
        {ActorClip::Walk, "walk", 6, 12, true},
        {ActorClip::Attack, "attack", 5, 10, false},
        {ActorClip::Death, "death", 5, 10, false},
    };
    static const std::vector<ActorClipPlan> resource{
        {ActorClip::Idle, "idle", 4, 8, true},
        {ActorClip::Hit, "hit", 4, 12, false},
        {ActorClip::Death, "death", 5, 10, false},
    };
    return role == ActorRole::Creature ? creature : resource;
}

float ActorArt::AttackFrameRate(const ActorKind& kind, const ActorClipPlan& attack) {
    // A hopper's rate of 10 becomes 2.5, so its five frames last 2 seconds instead of 0.5.
    return kind.moves == ActorMoves::Hopper ? attack.frameRate / 4 : attack.frameRate;
}

// Times are in seconds from the clip's start, so frameRate must be the clip's final rate and not
// zero. With five frames at 10 per second, a frog aims at 0.1 and ends its attack at 0.45.
std::vector<SheetClipEvent> ActorArt::AttackEvents(const ActorKind& kind, int frames, float frameRate) {
    const float frame = 1 / frameRate;
    // The last moments fall in the middle of the last frame, inside the clip.
    const float lastFrame = (static_cast<float>(frames) - 0.5f) * frame;
    const SheetClipEvent attack{ActorPose::AttackKeyFrame * frame, "Event", "AttackEvent"};
    switch (kind.moves) {
    case ActorMoves::Frog: return {{frame, "Event", "Aim"}, attack, {lastFrame, "Event", "AttackEndEvent"}};
    case ActorMoves::Hopper: return {{0.5f * frame, "Event", "Jump"}, attack, {lastFrame, "Event", "Landing"}};
    case ActorMoves::Pusher: return {attack, {lastFrame, "Event", "Landing"}};
    case ActorMoves::Plain: break;
    }
    return {attack};
}

// Rows are filled by position and may leave out the trailing scale and moves. As moves comes last,
// a normal-sized kind with special moves still has to write its scale of 1. Moves don't follow
// from the drawer: "slime_hero" uses Slime but stays Plain, so its attack has no "Landing" event.
const std::vector<ActorKind>& ActorArt::Kinds() {
    using namespace ActorDrawers;
    using R = ActorRole;
    using M = ActorMoves;
    // palette: body, light, dark, accent, outline (a clear outline: lies flat, no shadow)
    static const std::vector<ActorKind> kinds{
        {"hero", 16, 20, Hero, {Hex(0x3a78d8), Hex(0xf4c8a0), Hex(0x4a3a5a), Hex(0x7a4a24), Hex(0x1c1a2a)}, R::Creature},
        {"bee", 16, 16, Bee, {Hex(0xf4c430), Hex(0xffe47a), Hex(0x3a2a1a), Hex(0x2a1e14), Hex(0x2a1e14)}, R::Creature},
        {"grasshopper", 16, 16, Grasshopper, {Hex(0x6cbc3a), Hex(0xb4e27a), Hex(0x3e6a24), Hex(0xe85030), Hex(0x1e3412)}, R::Creature, 1, M::Hopper},
        {"slime", 16, 16, Slime, {Hex(0x5cc84a), Hex(0xa8f08a), Hex(0x34903a), Hex(0xe05a6a), Hex(0x1a4a22)}, R::Creature, 1, M::Pusher},
        {"hamster", 16, 16, Hamster, {Hex(0xd89a52), Hex(0xfbe8c8), Hex(0x8a5a30), Hex(0xf4a0a0), Hex(0x4a2a14)}, R::Creature},
        {"hedgehog", 16, 16, Hedgehog, {Hex(0x7a5a42), Hex(0xc8b09a), Hex(0x3a2a20), Hex(0xe8c8a0), Hex(0x2a1a12)}, R::Creature},
        {"slime_red", 16, 16, Slime, {Hex(0xe04a3a), Hex(0xff9a7a), Hex(0xa02a2a), Hex(0xffd84a), Hex(0x4a1010)}, R::Creature, 1, M::Pusher},
        {"hamster_red", 16, 16, Hamster, {Hex(0xc0503a), Hex(0xf8d8c0), Hex(0x7a2a1a), Hex(0xff8a8a), Hex(0x401408)}, R::Creature},
        {"hedgehog_dark", 16, 16, Hedgehog, {Hex(0x3a3444), Hex(0x8a80a0), Hex(0x1a1620), Hex(0xa89890), Hex(0x100c14)}, R::Creature},
        {"hedgehog_boss", 32, 32, Hedgehog, {Hex(0x8a4a3a), Hex(0xf0c060), Hex(0x3a2018), Hex(0xe8c8a0), Hex(0x2a1008)}, R::Creature, 2},
        {"tree", 72, 48, Tree, {Hex(0x4aa43a), Hex(0x8ad45a), Hex(0x2e7a30), Hex(0x8a5a34), Hex(0x1c3018)}, R::Resource},
        {"stone", 16, 16, Stone, {Hex(0x9a9aa4), Hex(0xd0d0d8), Hex(0x64646e), Hex(0x6aa84a), Hex(0x2a2a34)}, R::Resource},
        {"bass_fishing", 16, 16, FishingSpot, {Hex(0x0a1a3a), Hex(0xd8f0ff), Hex(0x2a4a7a), Hex(0xffffff), {}}, R::Resource},
        {"frog_fishing", 16, 16, FishingSpot, {Hex(0x1a3a14), Hex(0xc8e8b0), Hex(0x2a4a2a), Hex(0xe0f0c0), {}}, R::Resource},
        {"stump", 16, 16, Stump, {Hex(0x8a5a34), Hex(0xe8c890), Hex(0xa87a4a), Hex(0x6aa84a), Hex(0x2a1a10)}, R::Resource},
        {"bush", 16, 16, Bush, {Hex(0x3e9a3a), Hex(0x7ccc5a), Hex(0x266a2a), Hex(0xe03a4a), Hex(0x163018)}, R::Resource},
        {"healer", 16, 16, Healer, {Hex(0xb8b0c8), Hex(0xe8e4f0), Hex(0x7a7490), Hex(0x7ad8f0), Hex(0x2a2838)}, R::Resource},
        {"teleport", 16, 16, Teleport, {Hex(0x8a8a9a), Hex(0xc8c8d4), Hex(0x5a5a6a), Hex(0xb060f0), Hex(0x24242e)}, R::Resource},
        {"fly", 16, 16, Bee, {Hex(0x4a6a5a), Hex(0x7aa08a), Hex(0x2a2a3a), Hex(0x2a3a34), Hex(0x121a18)}, R::Creature},
        {"swamp_slime", 16, 16, Slime, {Hex(0x7a9a3a), Hex(0xc0d470), Hex(0x4e6a24), Hex(0x8a4a2a), Hex(0x24300e)}, R::Creature, 1, M::Pusher},
        {"swamp_slime_dark", 16, 16, Slime, {Hex(0x4a4a6a), Hex(0x8a8aaa), Hex(0x2a2a44), Hex(0xc0e040), Hex(0x12121e)}, R::Creature, 1, M::Pusher},
        {"frog_simple", 16, 16, Frog, {Hex(0x5aaa3a), Hex(0xd8eaa0), Hex(0x3a6a24), Hex(0xe05a7a), Hex(0x1a3410)}, R::Creature, 1, M::Frog},
        {"frog_steel", 16, 16, Frog, {Hex(0x8a94a4), Hex(0xd0d8e0), Hex(0x505a6a), Hex(0xe05a7a), Hex(0x22262e)}, R::Creature, 1, M::Frog},
        {"spider_simple", 16, 16, Spider, {Hex(0x6a4a3a), Hex(0xe8b040), Hex(0x3a2a22), Hex(0xff4a3a), Hex(0x1a100c)}, R::Creature},
        {"spider_dark", 16, 16, Spider, {Hex(0x3a2a4a), Hex(0xc04ae0), Hex(0x1e1628), Hex(0x7aff5a), Hex(0x0c0810)}, R::Creature},
        {"miniboss_spider", 32, 32, Spider, {Hex(0x5a2a3a), Hex(0xff8a3a), Hex(0x2a1420), Hex(0xffe040), Hex(0x14080c)}, R::Creature, 2},
        {"miniboss_frog", 32, 32, Frog, {Hex(0x3a8a6a), Hex(0xe0f0a0), Hex(0x1e5a3a), Hex(0xff5a8a), Hex(0x0e2a1a)}, R::Creature, 2, M::Frog},
        {"plane", 16, 16, Plane, {Hex(0xece8dc), Hex(0xffffff), Hex(0xa8a090), Hex(0x2a3a6a), Hex(0x2a2838)}, R::Creature},
        {"spider_frog_boss", 32, 32, SpiderFrog, {Hex(0x4a7a4a), Hex(0xd8e0a0), Hex(0x7a4a9a), Hex(0xff5a8a), Hex(0x10140c)}, R::Creature, 2, M::Frog},
        {"swamp_tree", 72, 48, Tree, {Hex(0x6a7a3a), Hex(0xa0b060), Hex(0x44502a), Hex(0x5a4632), Hex(0x1e2212)}, R::Resource},
        {"swamp_stone", 16, 16, Stone, {Hex(0x7a8070), Hex(0xb4baa4), Hex(0x4e5448), Hex(0x9ab03a), Hex(0x222620)}, R::Resource},
        {"swamp_stump", 16, 16, Stump, {Hex(0x5a4632), Hex(0xb8a47a), Hex(0x7a6448), Hex(0x9ab03a), Hex(0x1e160e)}, R::Resource},
        // Hero skins: playable characters with their own looks.
        {"assassin_hero", 16, 20, Hero, {Hex(0x3a3448), Hex(0xe8b890), Hex(0x1e1a28), Hex(0x1a1a22), Hex(0x0c0a12)}, R::Creature},
        {"hamster_hero", 16, 16, Hamster, {Hex(0xf0c050), Hex(0xfff4d8), Hex(0xa07020), Hex(0xffa8a0), Hex(0x503008)}, R::Creature},
        {"slime_hero", 16, 16, Slime, {Hex(0x4a9ae8), Hex(0xa8d8ff), Hex(0x2a64b0), Hex(0xffd84a), Hex(0x102a4a)}, R::Creature},
        {"bee_hero", 16, 16, Bee, {Hex(0xf08a30), Hex(0xffc07a), Hex(0x3a2a1a), Hex(0x2a1e14), Hex(0x2a1408)}, R::Creature},
    };
    return kinds;
}

SheetWriter ActorArt::BuildSheet(const ActorKind& kind) {
    // Testing scale < 1 first keeps the remainders from dividing by zero. An uneven size would
    // lose pixels: 17 wide at scale 2 would be drawn 8 wide and enlarged to only 16.
    if (kind.scale < 1 || kind.width % kind.scale != 0 || kind.height % kind.scale != 0)
        throw std::invalid_argument("actor " + kind.sheet + ": size must divide by its scale");
    const auto& clips = Clips(kind.role);
    // Wide frames go six to a row, small ones eight.
    const int columns = kind.width > 32 ? 6 : 8;
    SheetWriter sheet(kind.sheet, kind.width, kind.height, columns);
    const float feetFromBottom = static_cast<float>(kind.height - (kind.height / kind.scale - 2) * kind.scale);
    // The feet line lies two unscaled pixels above the bottom, giving 2/16 = 0.125 for a small
    // slime and 4/32 = 0.125 for a boss. It is the row AddShadow centres on.
    const Vector2 pivot{0.5f, feetFromBottom / static_cast<float>(kind.height)};
    for (const auto& plan : clips) {
        const bool attack = plan.clip == ActorClip::Attack;
        SheetClip clip{plan.name, attack ? AttackFrameRate(kind, plan) : plan.frameRate, plan.loop, {}, {}};
        for (int f = 0; f < plan.frames; ++f) {
            const ActorPose pose{plan.clip, f, plan.frames};
            const bool madeDeath = plan.clip == ActorClip::Death && kind.role == ActorRole::Creature;
            const PixelCanvas body = madeDeath ? CreatureDeath(kind, pose) : DrawBody(kind, pose);
            PixelCanvas frame(kind.width, kind.height);
            // The shadow goes down before the body, which then covers its middle.
            if (!kind.Flat()) AddShadow(frame, kind);
            frame.Draw(Enlarged(body, kind.scale), 0, 0);
            // The same name, such as "walk/3", goes to the sheet and to the clip's frame list; it
            // is what ties the two together.
            const std::string name = std::string(plan.name) + "/" + std::to_string(f);
            sheet.Add(name, frame, pivot);
            clip.frames.push_back(name);
        }
        // Passing the clip's own rate, not the plan's, keeps a hopper's events in step with its
        // slowed frames.
        if (attack) clip.events = AttackEvents(kind, plan.frames, clip.frameRate);
        // The clip is moved away here, so its frames and events must be complete by now.
        sheet.AddClip(std::move(clip));
    }
    return sheet;
}

#pragma once
// The actor sheets: one per kind of actor, named after its id in lower case ("slime",
// "hedgehog_dark"), every frame one cell, pivot at the feet (bottom centre), facing right (the
// game mirrors the actor to face left).
//
// Creatures get the clips "idle" (loop), "walk" (loop), "attack" (once, with the event "Event"
// "AttackEvent" on its keyed frame) and "death" (once; the last frame stays). Resources (trees,
// stones, fishing spots) get "idle" (loop), "hit" (once) and "death" (once).
//
// Some behaviours follow more moments of the attack clip (ActorMoves): a frog re-aims on "Aim"
// and ends its attack on "AttackEndEvent"; a hopper's attack is its jump away, which leaves the
// ground on "Jump" and ends on "Landing"; a pushing slime lands on "Landing".
//
// Adding a kind: add a row to ActorArt::Kinds() with its sheet name, cell size, drawer, palette
// and role. A kind that looks like an existing one with other colours reuses its drawer; a new
// look is a new drawer in ActorDrawers. A creature drawer paints idle, walk and attack frames
// (the sheet makes the death frames from the idle pose); a resource drawer paints every clip.

#include <string>
#include <vector>

#include "tools/art/ActorPose.h"
#include "tools/art/SheetWriter.h"

enum class ActorRole { Creature, Resource };

// Which moments of its attack clip a kind's behaviour listens to besides "AttackEvent".
enum class ActorMoves { Plain, Frog, Hopper, Pusher };

struct ActorKind {
    std::string sheet;
    int width;
    int height;
    ActorDrawer draw;
    ActorPalette palette;
    ActorRole role;
    int scale = 1;  // bosses are their small kin drawn at twice the size
    ActorMoves moves = ActorMoves::Plain;

    // Lies flat on the ground or the water (a clear outline colour): no outline, no shadow, and
    // mostly see-through.
    bool Flat() const { return palette.outline.a == 0; }
};

struct ActorClipPlan {
    ActorClip clip;
    const char* name;
    int frames;
    float frameRate;
    bool loop;
};

namespace ActorArt {
const std::vector<ActorKind>& Kinds();
// The clips a kind of that role gets, in sheet order.
const std::vector<ActorClipPlan>& Clips(ActorRole role);
// The frame rate of a kind's attack clip: a hopper's jump plays slower, so that at a hopper's
// speed (the jump's playback speed) it lasts about as long as the one-second jump itself.
float AttackFrameRate(const ActorKind& kind, const ActorClipPlan& attack);
// The events of a kind's attack clip in time order: "AttackEvent" on the keyed frame, and the
// kind's extra moments (see ActorMoves).
std::vector<SheetClipEvent> AttackEvents(const ActorKind& kind, int frames, float frameRate);
SheetWriter BuildSheet(const ActorKind& kind);
}  // namespace ActorArt

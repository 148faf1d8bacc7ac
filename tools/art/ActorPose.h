#pragma once
// What an actor drawer is asked to paint: which clip, which frame of how many, and the colours
// of the kind. Drawers paint facing right, on a transparent canvas, with the lowest pixels of the
// feet on row Height() - 3 (the sheet adds the outline and the ground shadow).

#include "tools/art/ArtMath.h"
#include "tools/art/PixelCanvas.h"
#include "tools/art/Rgba.h"

enum class ActorClip { Idle, Walk, Attack, Death, Hit };

struct ActorPose {
    ActorClip clip = ActorClip::Idle;
    int frame = 0;
    int frames = 1;

    // 0 at the first frame, approaching 1 at the last.
    float Phase() const { return static_cast<float>(frame) / static_cast<float>(frames); }
    // One full swing over the clip: 0, up, 0, down.
    float Swing() const { return ArtMath::Sin(Phase() * 2 * ArtMath::Pi); }
    // A breath over the clip: 0, rising to 1 halfway, back toward 0 (never the same at the start
    // and the middle, so an idle loop always shows movement).
    float Breath() const { return 0.5f - 0.5f * ArtMath::Cos(Phase() * 2 * ArtMath::Pi); }
    // The attack's keyed moment: the frame on which the blow lands.
    static constexpr int AttackKeyFrame = 3;
};

struct ActorPalette {
    Rgba body, light, dark;  // main colour with its lit and shaded tones
    Rgba accent;             // eyes, stripes, spikes, leaves: whatever marks the kind
    Rgba outline;
};

// Paints one frame of a kind.
using ActorDrawer = void (*)(PixelCanvas&, const ActorPose&, const ActorPalette&);

// The feet's row of a canvas.
inline int FeetRow(const PixelCanvas& c) { return c.Height() - 3; }

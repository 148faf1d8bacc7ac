#pragma once
// Effects played where something happens.

#include "engine/core/Math.h"

class ExplosionFX;

class FX {
public:
    // A pooled explosion ("Explosion") at (x, y, 0), with its sound.
    static ExplosionFX* GrenadeExplosion(Vector2 position);
};

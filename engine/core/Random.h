#pragma once
// A seeded random source with its own generator (xoshiro128**), so that the same seed gives the
// same numbers on every machine and compiler. `Random` is the engine's shared source; game code
// that needs an independent one makes its own `RandomSource`.

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextUInt();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    float Value();
    Vector2 InsideUnitCircle();

    using State = std::array<std::uint32_t, 4>;
    State GetState() const { return _s; }
    void SetState(const State& s) { _s = s; }

private:
    State _s{};
};

// The engine's shared random source, seeded by the running engine (by --seed when headless).
class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static Vector2 InsideUnitCircle();
    static RandomSource& Source();
};

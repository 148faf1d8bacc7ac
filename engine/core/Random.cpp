/*
 * Produces random numbers: a 64-bit seed is spread over four 32-bit state words, NextUInt steps
 * them, and the integer, float and circle draws are built on it. The Random functions forward to
 * one shared source. Draws advance the state, so repeating a sequence needs the same seed and the
 * same order of calls.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

// Both mixed values come from different inputs of a one-to-one mix, so they cannot both be 0; an
// all-zero state would yield 0 forever.
void RandomSource::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix(x), b = SplitMix(x);
    _s = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
          static_cast<std::uint32_t>(b >> 32)};
}

std::uint32_t RandomSource::NextUInt() {
    const std::uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    const std::uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift with rejection: unbiased for every span.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    // The threshold is below span, so the division is needed only here. For span 6 it is 4: four
    // of the 2^32 draws are repeated, leaving 715827882 for each result.
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

float RandomSource::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF); }

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Mathf::PI);
    // The root evens out the area: a quarter of the draws fall within radius 0.5, which covers a
    // quarter of the circle.
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

RandomSource& Random::Source() {
    static RandomSource source(0x4865726F42617365ull);
    return source;
}
void Random::InitState(std::uint64_t seed) { Source().Seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Source().Range(minInclusive, maxInclusive); }
float Random::Value() { return Source().Value(); }
Vector2 Random::InsideUnitCircle() { return Source().InsideUnitCircle(); }

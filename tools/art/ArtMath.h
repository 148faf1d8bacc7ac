#pragma once
// Sine and cosine from basic arithmetic only, so that the drawn pixels do not depend on the
// maths library of the machine that builds the art (the sheets must be the same bytes
// everywhere).

namespace ArtMath {
inline constexpr float Pi = 3.14159265358979323846f;

// Good to about 1e-6 over any angle, which is far below a pixel.
constexpr float Sin(float radians) {
    const float twoPi = 2 * Pi;
    float x = radians - twoPi * static_cast<float>(static_cast<long long>(radians / twoPi));
    if (x > Pi) x -= twoPi;
    if (x < -Pi) x += twoPi;
    // Fold into [-pi/2, pi/2], where the series converges fast.
    if (x > Pi / 2) x = Pi - x;
    if (x < -Pi / 2) x = -Pi - x;
    const float x2 = x * x;
    return x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72 * (1 - x2 / 110)))));
}
constexpr float Cos(float radians) { return Sin(radians + Pi / 2); }
}  // namespace ArtMath

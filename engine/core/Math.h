/*
 * Supplies the arithmetic, interpolation and containment tests for plain value types, all inline
 * and without shared state. Operators return new values, and only the compound assignments and the
 * two changing methods of Bounds alter an object in place. Edge rules differ between the shapes:
 * Rect, RectInt and BoundsInt leave out their maximum edge, while Bounds includes it.
 */
#pragma once
// Small value types shared by the engine and the game: vectors, colours, rectangles, bounds.
// Units are world units; angles are degrees unless a name says radians.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
// The length at or below which Normalized treats a vector as having no direction.
inline constexpr float Epsilon = 1e-5f;
// The upper limit is applied last, so hi wins if lo is greater than hi. A NaN passes through
// unchanged.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
// The clamp on t prevents overshoot: Lerp(10, 20, 1.5) gives 20, not 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// The tolerance grows with the larger value but never falls below 1e-6. Near 1000 it is about
// 0.001, so 1000 and 1000.0005 count as equal.
inline bool Approximately(float a, float b) { return std::fabs(a - b) <= 1e-6f * std::max({1.f, std::fabs(a), std::fabs(b)}); }
// a + b held at the ends of the 32-bit range instead of wrapping round (counts that wrap turn a
// full stack into a negative one).
inline constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // Added in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 gives 2147483648,
    // which the clamp brings back to 2147483647.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares each component exactly, so results of float arithmetic that should match may still
    // differ in the last digits.
    constexpr bool operator==(const Vector2&) const = default;
    // Avoids the square root; when comparing with a distance, square that distance too.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A vector too short to have a reliable direction gives zero instead of a division by nearly
    // zero, so callers must expect a result whose length is not 1.
    Vector2 Normalized() const { float m = Magnitude(); return m > Mathf::Epsilon ? *this / m : Vector2{}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the 2D/3D mix of the game
    // Drops z without a cast. In a mixed sum the left operand decides: Vector3 + Vector2 keeps z,
    // while Vector2 + Vector3 yields a Vector2 and loses it.
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Includes z, so two points at the same x and y but different depths are not equal.
    constexpr bool operator==(const Vector3&) const = default;
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The length includes z; flatten the vector first if only the direction in the plane matters.
    Vector3 Normalized() const { float m = Magnitude(); return m > Mathf::Epsilon ? *this / m : Vector3{}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Multiplies component by component: (2, 3, 1) scaled by (4, 5, 1) is (8, 15, 1).
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

namespace Mathf {
// (x, y) turned counter-clockwise about z by `degrees`; z is kept.
inline Vector3 RotateAboutZ(Vector3 v, float degrees) {
    const float rad = degrees * Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    // Both results use the original x and y. For (1, 0) at 90 degrees, c is about 0 and s is 1,
    // giving about (0, 1).
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace Mathf

struct Vector2Int {
    int x = 0, y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vector3Int&) const = default;
};

// Colour with red, green, blue and alpha in 0..1.
struct Color {
    // A default colour is opaque white, not transparent black.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        // Alpha is blended like the other channels, so fading from White to Clear also darkens the
        // colour: halfway is (0.5, 0.5, 0.5, 0.5).
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// Axis-aligned rectangle given by its minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // The minimum edges are inside and the maximum edges outside, so a point on the border between
    // two adjoining rectangles belongs to just one. With x 0 and width 10, 0 is inside and 10 is
    // not.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons mean that rectangles which only touch do not overlap: one spanning 0 to
    // 10 and one starting at 10 give false.
    bool Overlaps(const Rect& o) const { return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y; }
};

// Rectangle of whole cells or pixels: minimum corner and size.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const RectInt&) const = default;
    // With x 2 and width 3 the columns are 2, 3 and 4; a width or height of zero contains nothing.
    constexpr bool Contains(Vector2Int p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// Box of whole cells: minimum corner and size; the maximum corner is exclusive.
struct BoundsInt {
    Vector3Int position{};
    Vector3Int size{};
    constexpr bool operator==(const BoundsInt&) const = default;
    constexpr Vector3Int Min() const { return position; }
    constexpr Vector3Int Max() const { return {position.x + size.x, position.y + size.y, position.z + size.z}; }
    // Each axis needs a size of at least 1 to contain anything, so a flat, single-layer box must
    // have size.z 1, not 0.
    constexpr bool Contains(Vector3Int p) const {
        return p.x >= position.x && p.x < position.x + size.x && p.y >= position.y && p.y < position.y + size.y &&
               p.z >= position.z && p.z < position.z + size.z;
    }
};

// Axis-aligned box given by its centre and size, the form drawing bounds come in.
struct Bounds {
    // A default box is a point at the origin, not an empty box.
    Vector3 center{};
    Vector3 size{};
    constexpr bool operator==(const Bounds&) const = default;
    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    // Expects mn to be no greater than mx on each axis, otherwise the size turns negative. Corners
    // (0, 0, 0) and (4, 2, 0) give centre (2, 1, 0) and size (4, 2, 0).
    void SetMinMax(Vector3 mn, Vector3 mx) { center = (mn + mx) * 0.5f; size = mx - mn; }
    // Grows to the smallest box holding both. Start from the first real box: a default one growing
    // to hold 5 to 7 on an axis ends up spanning 0 to 7, because the origin counts.
    void Encapsulate(const Bounds& o) {
        Vector3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
        SetMinMax({std::min(a.x, c.x), std::min(a.y, c.y), std::min(a.z, c.z)},
                  {std::max(b.x, d.x), std::max(b.y, d.y), std::max(b.z, d.z)});
    }
    bool Contains(Vector3 p) const {
        Vector3 a = Min(), b = Max();
        // Both ends are included, so a box with no depth still contains points lying exactly at
        // its z.
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
        // Boxes that only touch do intersect here, unlike Rect::Overlaps. The z ranges must meet
        // as well, so flat boxes at different depths never do.
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
};

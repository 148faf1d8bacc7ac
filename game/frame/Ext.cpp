/*
 * Implements the geometry, roll, text and scene helpers. The overloads taking scene nodes read
 * world positions and pass them to the vector overloads, so both give the same results. Node
 * distances drop z before measuring, while node directions are normalised with z still included.
 */
#include "game/frame/Ext.h"

#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// A z difference shortens the result: from (0, 0, 0) to (3, 0, 4) gives (0.6, 0).
Vector2 Ext::DirectionTo(const Transform& from, const Transform& to) {
    return DirectionTo(from.Position(), to.Position());
}

Vector3 Ext::DirectionTo(Vector3 from, Vector3 to) { return (to - from).Normalized(); }

float Ext::DistanceTo(const Transform& from, const Transform& to) {
    return DistanceTo(Vector2D(from.Position()), Vector2D(to.Position()));
}

float Ext::DistanceTo(Vector2 from, Vector2 to) { return Vector2::Distance(from, to); }
float Ext::DistanceTo(Vector3 from, Vector3 to) { return Vector3::Distance(from, to); }

bool Ext::IsClose(const Transform& from, const Transform& to, float closeDst) {
    return closeDst >= DistanceTo(from, to);
}

bool Ext::IsClose(const Transform& from, Vector2 to, float closeDst) {
    return closeDst >= DistanceTo(Vector2D(from.Position()), to);
}

// Clamping the centre to the rectangle gives its nearest point, or the centre itself when inside.
// With x from 0 to 3, a circle at x = 5 level with the box and radius 2 has squared distance 4,
// not below 4, so it misses.
bool Ext::IntersectCircleAndBounds(Vector2 circlePos, float circleRadius, const Bounds& bounds) {
    const Vector3 min = bounds.Min();
    const Vector2 closest{Mathf::Clamp(circlePos.x, min.x, min.x + bounds.size.x),
                          Mathf::Clamp(circlePos.y, min.y, min.y + bounds.size.y)};
    return (circlePos - closest).SqrMagnitude() < circleRadius * circleRadius;
}

// The integer range excludes its upper end, so a value of 30 passes on 30 of 99 draws.
bool Ext::Roll(int value) { return value >= Random::Range(1, 100); }

// Compares squared lengths, so the limit is a length of 0.00001.
bool Ext::IsZero(Vector2 vec) { return vec.SqrMagnitude() < 1e-10f; }

float Ext::Angle(Vector2 v) {
    float angle = std::atan2(v.y, v.x) * Mathf::Rad2Deg;
    // atan2 gives -180 to 180 degrees; (0, -1) yields -90, which becomes 270.
    if (angle < 0) angle += 360;
    // A tiny negative angle rounds up to exactly 360 in float.
    if (angle >= 360) angle -= 360;
    return angle;
}

float Ext::Angle(Vector3 v) { return Angle(Vector2D(v)); }

Vector3 Ext::Rotate(Vector3 v, float degrees) { return Mathf::RotateAboutZ(v, degrees); }

Vector2 Ext::Vector2D(Vector3 v) { return {v.x, v.y}; }
Vector3 Ext::Vector3D(Vector2 v) { return {v.x, v.y, 0}; }

Vector3Int Ext::ToVector3Int(Vector3 v) {
    return {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z)};
}

Vector3Int Ext::ToVector3Int(Vector2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y), 0}; }

std::string Ext::FirstLetterToUpperCase(std::string_view s) {
    if (s.empty()) throw std::invalid_argument("There is no first letter");
    std::string result(s);
    // toupper is undefined for negative values other than EOF, so a plain char must pass through
    // unsigned char first.
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

void Ext::SetScale(Transform& transform, float scale) { transform.SetLocalScale({scale, scale, 0}); }

void Ext::Clear(Transform& transform) {
    // A copy: the walk must not depend on when the scene takes the children away.
    const std::vector<Transform*> children = transform.Children();
    for (Transform* child : children) GameObject::Destroy(&child->gameObject());
}

std::int64_t Ext::TotalSeconds(std::chrono::system_clock::time_point dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

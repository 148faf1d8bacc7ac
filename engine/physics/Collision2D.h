#pragma once
// What a solid contact tells each of its two sides. Each side gets its own copy: `collider` is
// always the one that was met and `otherCollider` the receiver's own. The pointers are valid
// during the callback only; keep a Ref to hold on to them.

#include <array>

#include "engine/core/Math.h"

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
    // Points from the collider that was met toward the receiver's own collider: the way the
    // receiver is pushed.
    Vector2 normal;
};

struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // body of `collider`, or null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // body of `otherCollider`
    // Velocity of the collider that was met relative to the receiver's, as they first touched;
    // zero on exit.
    Vector2 relativeVelocity;
    // The touching points on enter; none on exit.
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;

    GameObject& gameObject() const;
};

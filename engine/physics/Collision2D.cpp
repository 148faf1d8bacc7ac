/*
 * Reaches the object through `collider`, which must not be null.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

/*
 * Looks up the stretchable picture once, at Awake, and keeps it as a reference that may be empty;
 * length is its size along x, while showing and turning act on the whole object.
 */
#include "game/combat/hero/Ray.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/control/StretchX.h"
#include "game/frame/VexUtils.h"

void Ray::Awake() { _stretchX = GetComponentInChildren<StretchX>(true); }

void Ray::SetActive(bool active) {
    if (gameObject().ActiveSelf() != active) gameObject().SetActive(active);
}

bool Ray::Shown() const { return gameObject().ActiveSelf(); }

void Ray::SetLength(float len) {
    if (StretchX* stretch = _stretchX.Get()) stretch->size.x = len;
}

float Ray::Length() const {
    const StretchX* stretch = _stretchX.Get();
    // Without a picture the length reads 0, and SetLength does nothing.
    return stretch ? stretch->size.x : 0.f;
}

void Ray::SetDirection(Vector2 dir) { transform().SetEulerAngles({0, 0, VexUtils::GetAngle2D(dir)}); }

/*
 * Hands out ground circles from the pool and takes them back.
 */
#include "game/combat/LandTarget.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/Pool.h"

LandTarget* LandTarget::Create(Vector2 position, float radius) {
    LandTarget* target = Pool::Instance()->Alloc<LandTarget>("LandTarget");
    if (!target) throw std::runtime_error("the pooled \"LandTarget\" has no LandTarget");
    target->transform().SetPosition({position.x, position.y, 0});
    // The scale is the diameter: radius 1.5 gives 3 by 3.
    target->transform().SetLocalScale({2 * radius, 2 * radius, 0});
    return target;
}

void LandTarget::Free() {
    // An inactive circle is left alone, so a second Free does nothing.
    if (gameObject().ActiveSelf()) Pool::Instance()->Free(gameObject());
}

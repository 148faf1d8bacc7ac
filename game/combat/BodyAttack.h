#pragma once
// A one-hit trigger zone: the first actor it touches that the actor it belongs to may hit is hit
// by that actor, and the zone's object goes away.

#include "engine/core/Component.h"

class BodyAttack : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
};

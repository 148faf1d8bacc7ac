#pragma once
// A grenade that pulls the enemies in its reach to the blast point instead of hurting them.

#include "game/combat/Grenade.h"

class ImpulseGrenade final : public Grenade {
public:
    static constexpr float DragSeconds = 0.5f;

    void ExplodeTarget(VexCore::Person& enemy) override;
};

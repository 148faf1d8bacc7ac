#pragma once
// A dig spot: a monster in name only. It shows no weapon, picks up no loot, keeps no place in the
// culling grid, and switches its behaviour off as soon as it starts.

#include "game/behaviour/Monster.h"

class Dig : public Monster {
protected:
    void OnAwake() override;
    void OnStart() override;
};

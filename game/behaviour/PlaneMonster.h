#pragma once
// A plane: a bee without a walk, so after its first idle it stays where it is (the bee's checks
// ask for a walk it does not have). It faces where it moves.

#include "game/behaviour/Bee.h"

class PlaneMonster : public Bee {
protected:
    // Idle only, FaceMove set; enters Idle.
    void OnStart() override;
};

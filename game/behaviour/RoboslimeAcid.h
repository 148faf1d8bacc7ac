#pragma once
// A swamp slime whose weapon uses leave acid bullets instead of puddles.

#include "game/behaviour/SwampSlime.h"

class RoboslimeAcid : public SwampSlime {
public:
    void CreateDot() override;
};

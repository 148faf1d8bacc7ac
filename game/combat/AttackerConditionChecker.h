#pragma once
// Put on a resource actor (a tree, a stone): when the hero walks in with some gathering power but
// without what the resource asks for, a red hint lists the stats it needs.

#include "engine/core/Math.h"
#include "game/world/InteractiveObject.h"

class AttackerConditionChecker : public InteractiveObject {
public:
    static constexpr float HintSeconds = 3.f;

    Color color{1, 0, 0, 0.5f};

protected:
    void OnPersonEnter(VexCore::Person& other) override;
};

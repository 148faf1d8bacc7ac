#pragma once
// The stronger telepizor: the same alternation with its own pair of launchers.

#include <vector>

#include "game/behaviour/Monster.h"

class ItemData;

class TelepizorPro : public Monster {
public:
    std::vector<const ItemData*> attackOrder;

protected:
    std::unique_ptr<State> MakeAttackState() override;
};

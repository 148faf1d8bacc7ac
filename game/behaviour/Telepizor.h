#pragma once
// A monster that alternates its two grenade launchers: the impulse launcher, then the plain one.

#include <vector>

#include "game/behaviour/Monster.h"

class ItemData;

class Telepizor : public Monster {
public:
    std::vector<const ItemData*> attackOrder;

protected:
    std::unique_ptr<State> MakeAttackState() override;
};

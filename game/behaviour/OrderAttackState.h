#pragma once
// An attack that cycles through the actor's weapons: every stay equips the next kind of
// attackOrder (the first becomes the last), and passes that kind's animation attack type on.

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/behaviour/AttackState.h"

class Item;
class ItemData;

class OrderAttackState : public AttackState {
public:
    OrderAttackState(std::vector<const ItemData*> order, bool _aimOnEvent = false);

    // The attack's entry, then the next weapon of the order is equipped. The order must not be
    // empty (std::logic_error); a kind the actor does not carry equips nothing.
    void OnExecute() override;

    void SetOrder(std::vector<const ItemData*> newAttackOrder) { attackOrder = std::move(newAttackOrder); }
    void SetAttackTypes(std::map<const ItemData*, int> newAttackTypeParameter) {
        attackTypeParameter = std::move(newAttackTypeParameter);
    }

    // The actor's item of each kind, looked up on the first entry.
    std::map<const ItemData*, Ref<Item>> guns;
    std::vector<const ItemData*> attackOrder;
    std::map<const ItemData*, int> attackTypeParameter;
};

/*
 * Extends the attack's entry with a weapon rotation. The first entry caches the actor's item for
 * each kind in the order; every entry then equips the front kind, moves it to the back and passes
 * on its animation type. The order persists between stays, so the next attack continues where this
 * one left off.
 */
#include "game/behaviour/OrderAttackState.h"

#include <stdexcept>
#include <utility>

#include "game/combat/ImprovedAnimator.h"
#include "game/entities/Person.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

OrderAttackState::OrderAttackState(std::vector<const ItemData*> order, bool _aimOnEvent)
    : AttackState(_aimOnEvent), attackOrder(std::move(order)) {}

void OrderAttackState::OnExecute() {
    AttackState::OnExecute();
    VexCore::Person& actor = Actor();
    // A kind listed twice is looked up once.
    if (guns.empty())
        for (const ItemData* data : attackOrder)
            if (!guns.count(data)) guns[data] = actor.inventory->GetItemByData(data).get();

    // Must come before front(), which is undefined on an empty vector.
    if (attackOrder.empty()) throw std::logic_error("an attack order needs at least one weapon");
    const ItemData* next = attackOrder.front();
    // The actor switches to the weapon of an item that becomes equipped.
    if (Item* gun = guns[next].Get()) gun->SetEquipped(true);
    // The order {A, B, C} becomes {B, C, A} after A is equipped.
    attackOrder.erase(attackOrder.begin());
    attackOrder.push_back(next);

    // A kind without an entry leaves the animator's parameter as it was.
    if (auto it = attackTypeParameter.find(next); it != attackTypeParameter.end())
        if (ImprovedAnimator* animator = actor.GetImprovedAnimator()) animator->SetAttackTypeParameter(it->second);
}

/*
 * Fills the launcher order, impulse launcher first, before building the attack state that is
 * constructed from it.
 */
#include "game/behaviour/Telepizor.h"

#include "game/behaviour/OrderAttackState.h"
#include "game/items/ItemConst.h"

std::unique_ptr<State> Telepizor::MakeAttackState() {
    attackOrder = {ItemConst::TelepizorImpulseGrenadeLauncherData, ItemConst::TelepizorGrenadeLauncherData};
    return std::make_unique<OrderAttackState>(attackOrder, false);
}

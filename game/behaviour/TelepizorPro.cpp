/*
 * Builds the attack state from its own launcher pair, filling the order first because the
 * constructor takes it.
 */
#include "game/behaviour/TelepizorPro.h"

#include "game/behaviour/OrderAttackState.h"
#include "game/items/ItemConst.h"

std::unique_ptr<State> TelepizorPro::MakeAttackState() {
    attackOrder = {ItemConst::TinkivinkiTelepizorImpulseGrenadeLauncherData,
                   ItemConst::TinkivinkiTelepizorGrenadeLauncherData};
    return std::make_unique<OrderAttackState>(attackOrder, false);
}

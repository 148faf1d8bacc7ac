/*
 * Swaps only the attack, building AttackState with true where Monster passes false.
 */
#include "game/behaviour/FrogMonster.h"

#include "game/behaviour/AttackState.h"

std::unique_ptr<State> FrogMonster::MakeAttackState() { return std::make_unique<AttackState>(true); }

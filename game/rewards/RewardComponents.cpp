/*
 * Ties the name "Healer" to the Healer class in the component registry.
 */
#include "game/rewards/RewardComponents.h"

#include "engine/core/Template.h"
#include "game/rewards/Healer.h"

namespace RewardComponents {
void Register() { ComponentRegistry::Register<Healer>("Healer"); }
}  // namespace RewardComponents

/*
 * Binds the component type RewardedVideoOverlay to the registry key of the same spelling.
 */
#include "engine/services/ServiceComponents.h"

#include "engine/core/Template.h"
#include "engine/services/RewardedVideoOverlay.h"

namespace ServiceComponents {
void Register() { ComponentRegistry::Register<RewardedVideoOverlay>("RewardedVideoOverlay"); }
}  // namespace ServiceComponents

#pragma once
// Registers the scene components of the rewards and boosts with the template registry.

namespace RewardComponents {
void Register();
}

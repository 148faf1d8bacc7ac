#pragma once
// Registers the inventory screens' components with the template registry.

namespace InventoryComponents {
void Register();
}

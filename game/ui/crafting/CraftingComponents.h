#pragma once
// Makes the crafting screens' components known to templates. Calling it again changes nothing.

namespace CraftingComponents {
void Register();
}  // namespace CraftingComponents

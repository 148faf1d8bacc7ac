#pragma once
// Registers the window layer's components with the template registry.

namespace WindowComponents {
void Register();
}

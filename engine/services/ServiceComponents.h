#pragma once
// Registers the scene components of the outside services with the template registry.

namespace ServiceComponents {
void Register();
}

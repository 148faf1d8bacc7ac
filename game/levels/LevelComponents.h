#pragma once
// Registers the components of levels and runs with the template reader.

namespace LevelComponents {
void Register();
}

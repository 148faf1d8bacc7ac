#pragma once
// Registers the spawn areas' component types with the template reader.

class SpawnComponents {
public:
    static void Register();
};

#pragma once
// Registers the loot and level-layout component types with the component registry.

class LootComponents {
public:
    static void Register();
};

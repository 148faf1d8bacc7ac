#pragma once
// The physics layers of picking up loot. Loot lies on a layer of its own, and the hero reaches
// for it with a pick-up circle on a layer that meets loot and nothing else: the hero takes what
// lies beside it, while bullets, trigger zones and other actors never hear of that circle (and
// a monster still has to touch a loot with its own body to take it).

class PhysicsWorld;

struct LootLayers {
    static constexpr int Loot = 8;
    static constexpr int Reach = 9;
    // Lets the reach layer meet the loot layer only.
    static void Configure(PhysicsWorld& world);
};

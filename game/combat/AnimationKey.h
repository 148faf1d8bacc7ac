#pragma once
// Parameter and state names of the animation controllers, as the controller's hashes.

struct AnimationKey {
    static const int Attack;      // trigger and state
    static const int Speed;       // float parameter
    static const int Spawn;
    static const int Die;         // trigger and state
    static const int Walk;
    static const int Idle;
    static const int AttackType;  // integer parameter
    static constexpr const char* DieName = "Die";
    static constexpr const char* AttackName = "Attack";
};

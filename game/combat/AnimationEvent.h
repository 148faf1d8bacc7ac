#pragma once
// The names animation clips send through the event relay at their keyed moments. A received name
// matches when it contains the constant.

struct AnimationEvent {
    static constexpr const char* Attack = "AttackEvent";
    static constexpr const char* Jump = "Jump";
    static constexpr const char* Rush = "Rush";
    static constexpr const char* Landing = "Landing";
    static constexpr const char* Aim = "Aim";
    static constexpr const char* Start = "StartEvent";
    static constexpr const char* AttackEnd = "AttackEndEvent";
};

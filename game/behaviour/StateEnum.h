#pragma once
// The keys of a StateMachine's states.

#include <cstdint>

enum class StateEnum : std::int32_t {
    Control = 0,
    Attack = 1,
    Walk = 2,
    Idle = 3,
    RunAway = 4,
    WalkAway = 5,
    Rush = 6,
};

// "Idle", "Walk", ...; "" for a value outside the list.
const char* StateEnumName(StateEnum key);

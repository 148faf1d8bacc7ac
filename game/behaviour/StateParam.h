#pragma once
// The keys of a StateMachine's parameter board. Only IdleTime (float, seconds), FollowTarget
// (flag) and AutoAim (flag) are read by states; the others are written for whoever wants them.

#include <cstdint>

enum class StateParam : std::int32_t {
    TargetPoint2D = 0,
    TargetDir2D = 1,
    IdleTime = 2,
    FollowTarget = 3,
    FaceMove = 4,
    AutoAim = 5,
};

#pragma once
// Something that can shake the player's hands for a moment.

#include <cstdint>

class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

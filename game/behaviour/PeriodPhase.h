#pragma once
// Where in its period a behaviour's clock first runs out. Machines made in the same frame (a
// spawn area filling up, a crowd switched on together) would otherwise decide and refresh their
// targets in the same frame forever, and that frame would pay for all of them. Each machine's
// first period is instead cut to a point of its own, spread evenly over the period by the golden
// ratio of the machine's slot in the object table; from then on it runs full periods. The first
// period is never longer than a full one, so a machine never decides later than it would have.

#include <cmath>

#include "engine/core/Object.h"

struct PeriodPhase {
    // The length of the first period, in (0, period].
    static float FirstPeriod(float period, const Object& machine) {
        constexpr double InverseGoldenRatio = 0.6180339887498949;
        const double turn = static_cast<double>(machine.Id().index) * InverseGoldenRatio;
        return period * static_cast<float>(1.0 - (turn - std::floor(turn)));
    }
};

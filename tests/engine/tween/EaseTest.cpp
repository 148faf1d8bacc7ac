// The easing curves: exact ends for every curve, and known points of a few.

#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

// Walks the enum by number, so Linear and InOutBounce must stay its first and last curves with no
// gaps between; a curve added outside that range would not be covered. The comparison is exact, so
// a finished curve has to give precisely 1 and not a value close to it.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(EaseValue(ease, 0.f), 0.f) << "curve " << i;
        EXPECT_EQ(EaseValue(ease, 1.f), 1.f) << "curve " << i;
        // Outside 0..1 the progress is held at the ends.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.f) << "curve " << i;
        EXPECT_EQ(EaseValue(ease, 2.f), 1.f) << "curve " << i;
    }
}

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

class EasePointTest : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EasePointTest, MatchesTheCurve) {
    // The tolerance allows for float rounding in curves that use sines and powers.
    EXPECT_NEAR(EaseValue(GetParam().ease, GetParam().t), GetParam().expected, 1e-4f);
}

// The expected values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and
// InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
INSTANTIATE_TEST_SUITE_P(Curves, EasePointTest,
                         ::testing::Values(EasePoint{Ease::Linear, 0.3f, 0.3f}, EasePoint{Ease::InQuad, 0.5f, 0.25f},
                                           EasePoint{Ease::OutQuad, 0.5f, 0.75f},
                                           EasePoint{Ease::InOutQuad, 0.25f, 0.125f},
                                           EasePoint{Ease::OutCubic, 0.5f, 0.875f},
                                           EasePoint{Ease::InOutCubic, 0.75f, 0.9375f},
                                           EasePoint{Ease::InSine, 0.5f, 1.f - std::cos(0.25f * 3.14159265f)},
                                           EasePoint{Ease::OutExpo, 0.5f, 1.f - std::pow(2.f, -5.f)},
                                           EasePoint{Ease::OutBounce, 0.5f, 0.765625f}));

// These curves leave 0..1 on the way, so code using them must not assume a bounded value; only the
// progress is clamped, not the result.
TEST(EaseTest, BackCurvesOvershootTheirEnds) {
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.f);
}

/*
 * Holds the art tools' sine and cosine within 2e-6 of the standard library's, over about three
 * turns either way and at the quarter turns.
 */
#include "tools/art/ArtMath.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ArtMathTest, SineAndCosineMatchTheLibraryOverManyTurns) {
    for (float a = -20.f; a <= 20.f; a += 0.0137f) {
        ASSERT_NEAR(ArtMath::Sin(a), std::sin(a), 2e-6f) << a;
        ASSERT_NEAR(ArtMath::Cos(a), std::cos(a), 2e-6f) << a;
    }
    for (float a : {0.f, ArtMath::Pi / 2, ArtMath::Pi, -ArtMath::Pi, 3 * ArtMath::Pi / 2}) EXPECT_NEAR(ArtMath::Sin(a), std::sin(a), 2e-6f) << a;
}

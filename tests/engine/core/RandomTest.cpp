/*
 * Tests the random number source by replay, by bounds and by spread. Every RandomSource here is
 * built from a fixed seed, so a run draws the same numbers each time and the statistical limits
 * give a steady verdict. The Random functions draw from one shared state, which a test must seed
 * with InitState before it expects a certain sequence. Two helpers feed the checks: Draw collects
 * raw values to compare, and ChiSquare turns bucket counts into one number to hold against a
 * limit.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {
std::vector<std::uint32_t> Draw(RandomSource& source, int count) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(source.NextUInt());
    return out;
}

// Pearson's statistic of bucket counts against a uniform spread.
double ChiSquare(const std::vector<int>& counts, int total) {
    // Counts of 9 and 11 with a total of 20 give an expected 10 and a sum of 0.1 + 0.1 = 0.2. The
    // counts must not be empty and must add up to total.
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double sum = 0;
    for (int c : counts) sum += (c - expected) * (c - expected) / expected;
    return sum;
}
}  // namespace

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    RandomSource a(42), b(42), c(43);
    const auto first = Draw(a, 100);
    EXPECT_EQ(first, Draw(b, 100));
    EXPECT_NE(first, Draw(c, 100));

    Random::InitState(7);
    std::vector<int> shared;
    for (int i = 0; i < 50; ++i) shared.push_back(Random::Range(0, 100));
    Random::InitState(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 100), shared[static_cast<std::size_t>(i)]);
}

TEST(RandomTest, ASavedStateReplaysTheSequence) {
    RandomSource source(99);
    Draw(source, 10);
    const RandomSource::State state = source.GetState();
    const auto next = Draw(source, 20);
    // Starts from another seed, so equal draws can only come from the restored state.
    RandomSource other(1);
    other.SetState(state);
    EXPECT_EQ(Draw(other, 20), next);
}

TEST(RandomTest, ASeedOfZeroStillGivesNumbers) {
    RandomSource source(0);
    const auto values = Draw(source, 8);
    int zeros = 0;
    for (auto v : values) zeros += v == 0;
    // One zero may turn up by chance; a generator stuck at zero would give eight.
    EXPECT_LT(zeros, 2);
}

struct IntRangeCase {
    int min, max;
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, StaysInsideTheMinimumIncludedAndTheMaximumExcluded) {
    const auto [min, max] = GetParam();
    RandomSource source(5);
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 5000; ++i) {
        const int v = source.Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        sawMin |= v == min;
        sawLast |= v == max - 1;
    }
    // Widened first, because INT_MAX - INT_MIN overflows an int. Up to a width of 100 each value
    // is expected some 50 times or more in 5000 draws, so both ends must appear; the very wide
    // ranges would hardly ever hit theirs.
    if (static_cast<long long>(max) - min <= 100) {
        EXPECT_TRUE(sawMin);
        EXPECT_TRUE(sawLast);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         ::testing::Values(IntRangeCase{0, 1}, IntRangeCase{0, 2}, IntRangeCase{-3, 3}, IntRangeCase{10, 17},
                                           IntRangeCase{-100, -1}, IntRangeCase{0, INT_MAX}, IntRangeCase{INT_MIN, INT_MAX},
                                           IntRangeCase{INT_MIN, INT_MIN + 3}));

TEST(RandomTest, AnEmptyIntRangeGivesItsMinimum) {
    RandomSource source(3);
    EXPECT_EQ(source.Range(5, 5), 5);
    EXPECT_EQ(source.Range(5, 3), 5);
    EXPECT_EQ(Random::Range(-2, -2), -2);
}

TEST(RandomTest, FloatsStayWithinTheirInclusiveBounds) {
    RandomSource source(11);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        const float v = source.Range(-2.5f, 4.f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 4.f);
        low = std::min(low, v);
        high = std::max(high, v);
        const float u = source.Value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
    }
    EXPECT_LT(low, -2.4f);
    EXPECT_GT(high, 3.9f);
    EXPECT_EQ(source.Range(3.f, 3.f), 3.f);
}

TEST(RandomTest, PointsInsideTheUnitCircle) {
    RandomSource source(8);
    int inInnerHalf = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vector2 p = source.InsideUnitCircle();
        ASSERT_LE(p.Magnitude(), 1.0001f);
        // A radius drawn evenly from 0 to 1 would crowd the centre and put about 71% of the points
        // here.
        inInnerHalf += p.Magnitude() < std::sqrt(0.5f);
    }
    // Uniform over the area: half of the points lie within radius sqrt(1/2).
    EXPECT_NEAR(inInnerHalf / 4000.0, 0.5, 0.05);
}

TEST(RandomTest, IntsAreSpreadEvenly) {
    RandomSource source(2024);
    constexpr int Draws = 60000;
    std::vector<int> buckets(6);
    for (int i = 0; i < Draws; ++i) ++buckets[static_cast<std::size_t>(source.Range(0, 6))];
    // 5 degrees of freedom: 20.5 is the 0.1% tail. The seed is fixed, so this cannot flake.
    EXPECT_LT(ChiSquare(buckets, Draws), 20.5) << buckets[0] << " " << buckets[1] << " " << buckets[5];
}

TEST(RandomTest, FloatsAreSpreadEvenly) {
    RandomSource source(77);
    constexpr int Draws = 100000;
    std::vector<int> buckets(10);
    for (int i = 0; i < Draws; ++i) {
        const float v = source.Range(0.f, 10.f);
        // The upper bound is inclusive, so v may be exactly 10; without the min that would index
        // past the last bucket.
        ++buckets[static_cast<std::size_t>(std::min(9, static_cast<int>(v)))];
    }
    // 9 degrees of freedom: 27.9 is the 0.1% tail.
    EXPECT_LT(ChiSquare(buckets, Draws), 27.9);
}

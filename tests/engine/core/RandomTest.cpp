/*
 * Fixed seeds make these draws repeat from run to run, so checks that need enough luck to reach
 * every value or both ends give a steady answer.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, SameSeedGivesTheSameDraws) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, IntegerRangeExcludesTheUpperEndAndReachesTheLower) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        seen.insert(v);
    }
    // Equality covers both directions: 3, 4 and 5 all turned up and nothing else did.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(r.Range(5, 5), 5) << "an empty range gives its lower end";
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random r(9);
    float lo = 10, hi = -10;
    // Even draws over a width of 2 put about 100 of the 20000 in each outer strip of 0.01.
    for (int i = 0; i < 20000; ++i) {
        const float v = r.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, -0.99f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(r.Range(0.5f, 0.5f), 0.5f);
}

/*
 * Checks the engine's seeded generator: replay from a seed, and integer and float ranges that
 * leave out their upper bound. The generator's state is shared by all callers, so each test seeds
 * it before it draws values that matter.
 */
#include "engine/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Engine::Random;

TEST(Random, EqualSeedsGiveEqualSequences) {
    Random::InitState(42);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 16; ++i) first.push_back(Random::NextUInt());
    Random::InitState(42);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Random::NextUInt(), first[static_cast<std::size_t>(i)]);
    Random::InitState(43);
    EXPECT_NE(Random::NextUInt(), first[0]);
}

TEST(Random, IntegerRangeExcludesUpperBoundAndReachesEveryValue) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The five values are -2, -1, 0, 1 and 2; over 2000 draws, missing one by chance is
    // practically impossible.
    EXPECT_EQ(seen.size(), 5u);
}

TEST(Random, IntegerRangeHandlesEmptyAndFullSpans) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed span answers its first bound, as an empty one does.
    EXPECT_EQ(Random::Range(5, 1), 5);
    Random::InitState(1);
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(0, INT_MAX);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, INT_MAX);
        // This span is wider than an int can hold, so computing its width as a signed int would
        // overflow.
        const int w = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(w, INT_MAX);
    }
}

TEST(Random, FloatsStayInHalfOpenInterval) {
    Random::InitState(99);
    int low = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        const float r = Random::Range(0.0f, 3.0f);
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 3.0f);
        low += r < 1.0f ? 1 : 0;
    }
    // About a third of draws from [0, 3) fall below 1; a broken scale would miss by far.
    EXPECT_GT(low, 1300);
    EXPECT_LT(low, 2000);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

}  // namespace

/*
 * Checks the bounds of the random ranges and that a global seed makes draws repeat. The seed is
 * process-wide state, so the fixture clears it after each test; setting the same seed again
 * restarts the sequence, which the run comparisons rely on.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

using engine::Random;

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::ClearGlobalSeed(); }
};

// A run's worth of mixed draws, to compare runs.
std::vector<long long> Draws() {
    std::vector<long long> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(Random::Range(0, 1000));
        // Scaled to a whole number, so that int, float and generator draws fit one list and
        // compare exactly.
        out.push_back(static_cast<long long>(Random::Range(0.0f, 1.0f) * 1e6f));
        out.push_back(static_cast<long long>(Random::NewGenerator()()));
    }
    return out;
}

TEST_F(RandomTest, IntRangeExcludesTheUpperBoundAndReachesEveryOtherValue) {
    std::set<int> seen;
    // With even odds a given value is missed with chance 0.8 to the power 2000, which is
    // practically nil.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::Range(7, 3), 7);
    for (int i = 0; i < 100; ++i) {
        // The span here is 2^32 - 1, too wide for an int, so computing it as upper minus lower in
        // int would overflow.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEnds) {
    // Each starts at or beyond the far end, so the draws alone decide both.
    float low = 2.0f, high = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        low = std::min(low, f);
        high = std::max(high, f);
    }
    EXPECT_LT(low, 1.01f);
    EXPECT_GT(high, 1.99f);
    EXPECT_EQ(Random::Range(3.5f, 3.5f), 3.5f);
}

TEST_F(RandomTest, GlobalSeedMakesARunReproducible) {
    Random::SetGlobalSeed(42);
    const auto first = Draws();
    Random::SetGlobalSeed(42);
    EXPECT_EQ(Draws(), first);
    Random::SetGlobalSeed(43);
    EXPECT_NE(Draws(), first);
}

TEST_F(RandomTest, GeneratorsMadeBackToBackDiffer) {
    // Unseeded goes first, as the seed set in the second pass stays until TearDown.
    for (bool seeded : {false, true}) {
        if (seeded) Random::SetGlobalSeed(1);
        std::set<std::uint32_t> firstDraws;
        for (int i = 0; i < 50; ++i) firstDraws.insert(Random::NewGenerator()());
        EXPECT_EQ(firstDraws.size(), 50u) << (seeded ? "seeded" : "clock");
    }
}

TEST_F(RandomTest, WithoutASeedRunsDiffer) {
    const auto first = Draws();
    Random::ClearGlobalSeed();
    EXPECT_NE(Draws(), first);
}

}  // namespace

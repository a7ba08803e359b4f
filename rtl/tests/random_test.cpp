/*
 * Checks the linear congruential generator and the process-wide generator behind rtl::Random and
 * rtl::Randomize. A fixed seed repeats its sequence, and results stay in [0, n). Randomize takes
 * its seed from the injected clock, and the global generator can be swapped out and reset.
 */
#include "rtl/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int32_t> Draw(rtl::RandomGenerator& g, int32_t n, int count) {
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(g.Random(n));
    return values;
}

TEST(RandomTest, FixedStartGivesTheSameSequenceEveryTime) {
    rtl::LinearCongruentialGenerator a, b;
    EXPECT_EQ(Draw(a, 400, 50), Draw(b, 400, 50));
    rtl::LinearCongruentialGenerator first;
    // seed 0 -> 1 -> 134775814: high 32 bits of seed * n.
    EXPECT_EQ(first.Random(400), 0);
    EXPECT_EQ(first.Random(400), static_cast<int32_t>((134775814ull * 400) >> 32));
}

TEST(RandomTest, StaysWithinBoundsAndReachesBothEnds) {
    rtl::LinearCongruentialGenerator g(12345);
    for (int32_t n : {1, 2, 10, 600, 50000, INT32_MAX}) {
        bool saw_zero = false, saw_top = false;
        for (int i = 0; i < 20000; ++i) {
            const int32_t v = g.Random(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            saw_zero |= v == 0;
            saw_top |= v == n - 1;
        }
        // Only for small n can 20000 draws be counted on to hit both 0 and n - 1; larger bounds
        // are checked for range alone.
        if (n <= 600) {
            EXPECT_TRUE(saw_zero && saw_top) << "n = " << n;
        }
    }
    // A bound of zero or below gives 0 instead of failing.
    EXPECT_EQ(g.Random(0), 0);
    EXPECT_EQ(g.Random(-5), 0);
}

TEST(RandomTest, RandomizeSeedsFromTheClock) {
    rtl::LinearCongruentialGenerator g(0, [] { return 777u; });
    g.Random(10);
    g.Randomize();
    EXPECT_EQ(g.RandSeed, 777u);
    rtl::LinearCongruentialGenerator seeded(777);
    EXPECT_EQ(Draw(g, 1000, 10), Draw(seeded, 1000, 10));
}

TEST(RandomTest, ProcessWideGeneratorCanBeReplaced) {
    struct Fixed : rtl::RandomGenerator {
        int32_t Random(int32_t n) override { return n - 1; }
        void Randomize() override { ++randomized; }
        int randomized = 0;
    };
    auto fixed = std::make_unique<Fixed>();
    Fixed* seen = fixed.get();
    // ReplaceRandomGenerator hands back the generator it displaced, so the test can put it back
    // afterwards.
    auto previous = rtl::ReplaceRandomGenerator(std::move(fixed));
    EXPECT_EQ(rtl::Random(10), 9);
    rtl::Randomize();
    EXPECT_EQ(seen->randomized, 1);
    rtl::ReplaceRandomGenerator(std::move(previous));

    // Passing nullptr installs a default generator, which then matches a newly made
    // LinearCongruentialGenerator draw for draw.
    rtl::ReplaceRandomGenerator(nullptr);
    rtl::LinearCongruentialGenerator fresh;
    EXPECT_EQ(rtl::Random(1000), fresh.Random(1000));
    EXPECT_EQ(rtl::Random(1000), fresh.Random(1000));
}

}  // namespace

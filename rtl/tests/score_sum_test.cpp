/*
 * Checks that rtl::ScoreSum adds 32-bit scores with two's-complement wrap, neither widening nor
 * saturating; an empty list sums to 0.
 */
#include "rtl/score_sum.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SumCase {
    std::vector<int32_t> scores;
    int32_t sum;
};

class ScoreSumTest : public ::testing::TestWithParam<SumCase> {};

TEST_P(ScoreSumTest, WrapsAt32Bits) {
    EXPECT_EQ(rtl::ScoreSum(GetParam().scores), GetParam().sum);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, ScoreSumTest,
    ::testing::Values(SumCase{{}, 0}, SumCase{std::vector<int32_t>(10, 0), 0},
                      SumCase{{100, 50, 25}, 175},
                      // 2147483647 + 1 passes the top and comes out as the lowest value
                      SumCase{{INT32_MAX, 1}, INT32_MIN},
                      SumCase{{2000000000, 2000000000},
                              static_cast<int32_t>(4000000000ll - (1ll << 32))},
                      SumCase{{INT32_MIN, -1}, INT32_MAX}, SumCase{{-5, 5}, 0}));

}  // namespace

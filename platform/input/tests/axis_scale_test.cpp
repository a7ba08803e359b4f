#include "platform/input/axis_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleAxis, RangeThreeHundredDeadZoneFifty) {
    const struct {
        int raw, expected;
    } cases[] = {
        {0, 0},         {16383, 0},    // just inside the middle half
        {16384, 0},                    // at its edge the value has only just begun to grow
        {-16384, 0},    {16440, 1},    // first step past the edge
        {-16440, -1},   {24576, 150},  // three quarters of the travel: half the range
        {-24576, -150}, {32767, 300},  // full deflection either way reaches the range
        {-32768, -300},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::ScaleAxis(c.raw, 300, 50), c.expected) << c.raw;
}

TEST(ScaleAxis, DeadZoneLimits) {
    EXPECT_EQ(platform::ScaleAxis(1, 300, 0), 0);
    EXPECT_EQ(platform::ScaleAxis(16384, 300, 0), 150);
    EXPECT_EQ(platform::ScaleAxis(32767, 300, 100), 0);   // all dead zone
    EXPECT_EQ(platform::ScaleAxis(-32768, 300, 150), 0);  // out of range is all dead zone
}

}  // namespace

/*
 * Checks where the 800 x 600 playfield's window is centred for several screen sizes, including
 * smaller screens and odd size differences.
 */
#include "game/startup/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, CentresThePlayfieldTruncatingTowardZero) {
    // Worked case: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84, while 640 x 480 gives -80 and
    // -60.
    const struct {
        zel::ScreenSize screen;
        int left, top;
    } cases[] = {
        {{1024, 768}, 112, 84}, {{800, 600}, 0, 0},
        {{640, 480}, -80, -60}, {{799, 600}, 0, 0},  // -1 div 2 is 0, not -1
        {{801, 599}, 0, 0},
    };
    for (const auto& c : cases) {
        const zel::WindowPosition place = zel::WindowPlacement(c.screen);
        EXPECT_EQ(place.left, c.left) << c.screen.width << " x " << c.screen.height;
        EXPECT_EQ(place.top, c.top) << c.screen.width << " x " << c.screen.height;
    }
}

}  // namespace

/*
 * Pins down the scancode-to-virtual-key table for the keys the game binds and the menus use, and
 * checks the reverse lookup.
 */
#include "platform/input/virtual_keys.h"

#include <gtest/gtest.h>

namespace {

using platform::VirtualKeyFromScancode;

struct KeyCase {
    SDL_Scancode scancode;
    int virtual_key;
};

class VirtualKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyTest, MapsScancodeToWindowsCode) {
    EXPECT_EQ(VirtualKeyFromScancode(GetParam().scancode), GetParam().virtual_key);
}

// Letters and digits equal their character codes ('W' is 87, '1' is 49), the keypad digits start
// from 96, both Return keys give 13, both Shift keys give 16, and an unknown scancode gives 0.
INSTANTIATE_TEST_SUITE_P(
    GameBindingsAndMenuKeys, VirtualKeyTest,
    ::testing::Values(KeyCase{SDL_SCANCODE_W, 87}, KeyCase{SDL_SCANCODE_S, 83},
                      KeyCase{SDL_SCANCODE_A, 65}, KeyCase{SDL_SCANCODE_D, 68},
                      KeyCase{SDL_SCANCODE_Z, 90}, KeyCase{SDL_SCANCODE_X, 88},
                      KeyCase{SDL_SCANCODE_UP, 38}, KeyCase{SDL_SCANCODE_DOWN, 40},
                      KeyCase{SDL_SCANCODE_LEFT, 37}, KeyCase{SDL_SCANCODE_RIGHT, 39},
                      KeyCase{SDL_SCANCODE_KP_8, 104}, KeyCase{SDL_SCANCODE_KP_2, 98},
                      KeyCase{SDL_SCANCODE_KP_4, 100}, KeyCase{SDL_SCANCODE_KP_6, 102},
                      KeyCase{SDL_SCANCODE_KP_MULTIPLY, 106}, KeyCase{SDL_SCANCODE_SPACE, 32},
                      KeyCase{SDL_SCANCODE_LSHIFT, 16}, KeyCase{SDL_SCANCODE_RSHIFT, 16},
                      KeyCase{SDL_SCANCODE_TAB, 9}, KeyCase{SDL_SCANCODE_RETURN, 13},
                      KeyCase{SDL_SCANCODE_KP_ENTER, 13}, KeyCase{SDL_SCANCODE_ESCAPE, 27},
                      KeyCase{SDL_SCANCODE_1, 49}, KeyCase{SDL_SCANCODE_0, 48},
                      KeyCase{SDL_SCANCODE_UNKNOWN, 0}));

TEST(VirtualKeyLookup, ShiftHasBothShiftKeys) {
    const auto codes = platform::ScancodesForVirtualKey(16);
    ASSERT_EQ(codes.size(), 2u);
    // The order follows the ascending scancode scan, in which left Shift comes before right Shift.
    EXPECT_EQ(codes[0], SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(codes[1], SDL_SCANCODE_RSHIFT);
    // Code 0 gives an empty list, not every unmapped scancode.
    EXPECT_TRUE(platform::ScancodesForVirtualKey(0).empty());
}

}  // namespace

/*
 * Sets a few globals away from their start values, resets them, and checks that the reset restores
 * the start values of these and of other globals.
 */
#include "game/global_game_state.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobalGameState, StartValuesBeforeTheMainFormExists) {
    zel::Level = 5;
    zel::Ammo[3] = 7;
    zel::RecordNames[10] = "x";
    zel::ResetGlobalGameState();
    EXPECT_EQ(zel::GameState, zel::gsMenu);
    EXPECT_EQ(zel::MenuIndex, 1);
    EXPECT_EQ(zel::Level, 0);
    EXPECT_EQ(zel::Ammo[3], 0);
    EXPECT_EQ(zel::AnimFrame, 1);
    EXPECT_DOUBLE_EQ(zel::Health, 100.0);
    EXPECT_DOUBLE_EQ(zel::HudY, -1000.0);
    EXPECT_TRUE(zel::RecordNames[10].empty());
    EXPECT_EQ(zel::PlayerSprite, nullptr);
}

}  // namespace

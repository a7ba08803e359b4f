/*
 * Tests how the player moves in one frame. Held keys move it inside fixed bounds. It does not move
 * outside play, or once health rounds to zero. When the stick is pushed past its dead zone, the
 * joystick alone moves it and the keyboard path is skipped. Each test places the player, holds
 * keys or sets raw axes, runs one 10 ms frame and reads the position.
 */
#include <gtest/gtest.h>

#include "game/play/tests/player_fixture.h"

namespace zel::testing {
namespace {

using zel::Ammo;
using zel::Health;

// One keyboard case: the keys held through a single 10 ms frame, plus the start and expected end.
// Some cases use S, A and D instead of the arrows, so both key sets are covered.
struct KeyStep {
    const char* name;
    std::vector<SDL_Scancode> keys;
    double x, y;  // before the frame
    double expected_x, expected_y;
};

// Lets gtest print a case by its name, instead of the struct's bytes, when it reports a failure.
void PrintTo(const KeyStep& step, std::ostream* out) {
    *out << step.name;
}

class KeyboardMovement : public PlayerTest, public ::testing::WithParamInterface<KeyStep> {};

// A 10 ms frame is a step of 3.6 pixels; each bound is tested before its
// step, which is not cut at the bound.
TEST_P(KeyboardMovement, StepsWithinTheBounds) {
    const KeyStep& c = GetParam();
    CreatePlayer(c.x, c.y);
    for (SDL_Scancode key : c.keys) Hold(key);
    // At 0.36 px per ms the 10 ms frame gives the 3.6 px step, so 20.5 goes up to 16.9, past the
    // top bound of 20.
    Frame(10);
    EXPECT_NEAR(Player().X, c.expected_x, 1e-9);
    EXPECT_NEAR(Player().Y, c.expected_y, 1e-9);
}

// The cases set Y from 20 to 450 and X from 0 to 700. On a bound there is no outward step; just
// inside it, the full step is taken. Opposite keys cancel, and a diagonal moves a full 3.6 on each
// axis.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardMovement,
    ::testing::Values(
        KeyStep{"UpAtTheTop", {SDL_SCANCODE_UP}, 100, 20, 100, 20},
        KeyStep{"UpJustBelowTheTop", {SDL_SCANCODE_UP}, 100, 20.5, 100, 16.9},
        KeyStep{"DownAtTheBottom", {SDL_SCANCODE_DOWN}, 100, 450, 100, 450},
        KeyStep{"DownJustAboveTheBottom", {SDL_SCANCODE_S}, 100, 449.9, 100, 453.5},
        KeyStep{"LeftAtTheLeftEdge", {SDL_SCANCODE_LEFT}, 0, 200, 0, 200},
        KeyStep{"LeftJustInside", {SDL_SCANCODE_A}, 0.1, 200, -3.5, 200},
        KeyStep{"RightAtTheRightBound", {SDL_SCANCODE_RIGHT}, 700, 200, 700, 200},
        KeyStep{"RightJustInside", {SDL_SCANCODE_D}, 699.9, 200, 703.5, 200},
        KeyStep{"UpAndDownCancel", {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN}, 300, 200, 300, 200},
        KeyStep{"LeftAndRightCancel", {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, 300, 200, 300, 200},
        KeyStep{"Diagonal", {SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT}, 300, 200, 303.6, 196.4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, NoKeyboardMovementWithoutHealth) {
    CreatePlayer(300, 200);
    Health = 0.6;  // rounds to 1: still in the game
    Hold(SDL_SCANCODE_UP);
    Frame(10);
    EXPECT_DOUBLE_EQ(Player().Y, 196.4);
    // At 0 health the frame ends the game instead. With the tenth record at 1000, a score of 0
    // cannot place, so no dialog opens and the player stays at 196.4.
    Health = 0.0;
    zel::RecordScores[10] = 1000;
    Frame(10);
    EXPECT_DOUBLE_EQ(Player().Y, 196.4);
}

// Every listed state runs one frame with Up and Space held, and the player is removed after each
// pass so the next pass's player is alone.
TEST_F(PlayerTest, NothingMovesOutsidePlay) {
    for (zel::TGameState state :
         {zel::gsMenu, zel::gsPauseMenu, zel::gsLevelDone, zel::gsRecords}) {
        SCOPED_TRACE(state);
        zel::GameState = state;
        CreatePlayer(300, 200);
        Hold(SDL_SCANCODE_UP);
        Hold(SDL_SCANCODE_SPACE);
        Frame(10);
        EXPECT_DOUBLE_EQ(Player().Y, 200);
        EXPECT_TRUE(Shots().empty());
        Player().MarkDead();
        Engine().Dead();
    }
}

class JoystickPath : public PlayerTest {};

// The stick moves the player alone, by its axes per millisecond and past
// every bound; the whole keyboard path is left out in such a frame.
TEST_F(JoystickPath, MovesByTheStickAloneBeyondTheBounds) {
    CreatePlayer(699, 450);
    zel::Weapon = 1;
    Ammo[1] = 5;
    zel::SwitchDelay = 2;
    zel::AnimFrame = 3;
    for (SDL_Scancode key :
         {SDL_SCANCODE_SPACE, SDL_SCANCODE_X, SDL_SCANCODE_TAB, SDL_SCANCODE_LEFT})
        Hold(key);
    // Full deflection reads back as 300. At 300 per 1000 ms, 10 ms moves 3 px: X goes from 699 to
    // 702 and Y from 450 to 453, both past the keyboard bounds.
    Stick(32767, 32767);
    Frame(10);
    // Pinning the scaled axes makes a change of scaling fail here rather than in the position
    // checks.
    const int jx = Form().DXInput.Joystick.X(), jy = Form().DXInput.Joystick.Y();
    ASSERT_EQ(jx, 300);
    ASSERT_EQ(jy, 300);
    EXPECT_DOUBLE_EQ(Player().X, 702);
    EXPECT_DOUBLE_EQ(Player().Y, 453);
    // Space, X, Tab and Left were held, yet no shot, ammo, weapon, switch-delay or sound change
    // follows. The picture also keeps player2 despite AnimFrame 3.
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(Ammo[1], 5);
    EXPECT_EQ(zel::Weapon, 1);
    EXPECT_EQ(zel::SwitchDelay, 2);
    EXPECT_EQ(Player().ImageItem, zel::PictureByName("player2"));
    EXPECT_EQ(Sounds(), 0u);
}

TEST_F(JoystickPath, OneAxisIsEnoughAndNoShieldStarts) {
    CreatePlayer(300, 200);
    zel::Weapon = 3;
    Ammo[3] = 1;
    Hold(SDL_SCANCODE_X);
    // Only Y is pushed, so Y drops 3 to 197 and X stays. Weapon 3 with X held would start the
    // shield on the keyboard path, but here no charge is spent.
    Stick(0, -32768);
    Frame(10);
    EXPECT_DOUBLE_EQ(Player().X, 300);
    EXPECT_DOUBLE_EQ(Player().Y, 197);
    EXPECT_EQ(zel::ShieldTicks, 0);
    EXPECT_EQ(Ammo[3], 1);
}

TEST_F(JoystickPath, MovesWithoutHealthAndStillEndsTheGame) {
    CreatePlayer(300, 200);
    zel::TMonoSprite& enemy = CreateEnemy(300, 190);
    // Health 0.3 rounds to zero, yet the stick still moves the player 3 px left. The same frame
    // ends the game, and the overlapping enemy still explodes.
    Health = 0.3;
    Stick(-32768, 0);
    Frame(10);
    EXPECT_DOUBLE_EQ(Player().X, 297);
    EXPECT_EQ(zel::GameState, zel::gsRecords);
    EXPECT_TRUE(enemy.Exploding);
}

TEST_F(JoystickPath, StickInsideItsDeadZoneLeavesTheKeyboard) {
    CreatePlayer(300, 200);
    Stick(10000, 10000);  // under half the travel
    Hold(SDL_SCANCODE_UP);
    Frame(10);
    // The stick is ignored, so Up gives the usual 3.6 px keyboard step and X stays 300.
    EXPECT_DOUBLE_EQ(Player().X, 300);
    EXPECT_DOUBLE_EQ(Player().Y, 196.4);
}

}  // namespace
}  // namespace zel::testing

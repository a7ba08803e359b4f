#include <gtest/gtest.h>

#include "game/play/tests/player_fixture.h"

namespace zel::testing {
namespace {

using zel::Ammo;
using zel::FireReady;

class PlayerWeapons : public PlayerTest {
  protected:
    PlayerWeapons() { CreatePlayer(100, 280); }
};

// The shot leaves from the player's nose after this frame's movement, is
// drawn where it starts and first flies in the next frame.
TEST_F(PlayerWeapons, BasicShotLeavesOncePerTick) {
    Hold(SDL_SCANCODE_SPACE);
    Hold(SDL_SCANCODE_RIGHT);
    Frame(10);
    ASSERT_EQ(Shots().size(), 1u);
    const zel::TArmoSprite& shot = *Shots()[0];
    EXPECT_EQ(shot.ShotKind, 0);
    EXPECT_EQ(shot.Z(), 2);
    EXPECT_TRUE(shot.PixelCollision);
    EXPECT_DOUBLE_EQ(shot.X, 103.6 + kPlayerWidth - 50);
    EXPECT_DOUBLE_EQ(shot.Y, 280);
    EXPECT_EQ(shot.ImageItem, zel::PictureByName("Pula1"));
    EXPECT_EQ(shot.Width, kShotWidth);
    EXPECT_EQ(shot.Height, kShotHeight);
    EXPECT_FALSE(FireReady);
    EXPECT_EQ(Sounds(), 1u);

    Frames(3, 10);
    EXPECT_EQ(Shots().size(), 1u);
    Tick();
    Frame(10);
    EXPECT_EQ(Shots().size(), 2u);
}

struct SpecialShot {
    std::int32_t weapon;
    std::int32_t kind;
    const char* picture;
};

class SpecialShots : public PlayerWeapons, public ::testing::WithParamInterface<SpecialShot> {};

TEST_P(SpecialShots, CostAmmunitionAndFireReady) {
    const SpecialShot& c = GetParam();
    zel::Weapon = c.weapon;
    Ammo[c.weapon] = 2;
    Hold(SDL_SCANCODE_X);
    Frame(10);
    ASSERT_EQ(Shots().size(), 1u);
    const zel::TArmoSprite& shot = *Shots()[0];
    EXPECT_EQ(shot.ShotKind, c.kind);
    EXPECT_EQ(shot.Z(), 1);
    EXPECT_EQ(shot.ImageItem, zel::PictureByName(c.picture));
    EXPECT_DOUBLE_EQ(shot.X, 100 + kPlayerWidth - 50);
    EXPECT_EQ(Ammo[c.weapon], 1);
    EXPECT_FALSE(FireReady);
    EXPECT_EQ(Sounds(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Weapons, SpecialShots,
                         ::testing::Values(SpecialShot{1, 201, "PUS1"},
                                           SpecialShot{2, 202, "PUS2"}));

TEST_F(PlayerWeapons, SpecialWeaponWithoutAmmunitionDoesNothing) {
    for (std::int32_t weapon : {1, 2, 3}) {
        SCOPED_TRACE(weapon);
        zel::Weapon = weapon;
        Ammo[weapon] = 0;
        Hold(SDL_SCANCODE_X);
        Frame(10);
        EXPECT_TRUE(Shots().empty());
        EXPECT_TRUE(FireReady);
        EXPECT_EQ(zel::ShieldTicks, 0);
        EXPECT_EQ(Sounds(), 0u);
    }
}

// The basic shot is tested first and takes FireReady, so the special weapon
// held with it neither fires nor starts the shield.
TEST_F(PlayerWeapons, BasicShotWinsOverTheSpecialWeapon) {
    for (std::int32_t weapon : {1, 3}) {
        SCOPED_TRACE(weapon);
        zel::Weapon = weapon;
        Ammo[weapon] = 3;
        FireReady = true;
        Hold(SDL_SCANCODE_SPACE);
        Hold(SDL_SCANCODE_X);
        Frame(10);
        EXPECT_EQ(Shots().back()->ShotKind, 0);
        EXPECT_EQ(Ammo[weapon], 3);
        EXPECT_EQ(zel::ShieldTicks, 0);
    }
    EXPECT_EQ(Shots().size(), 2u);
}

// The shield spends a charge but leaves firing armed; no second one starts
// while it lasts.
TEST_F(PlayerWeapons, ShieldStartsOnlyWhenOff) {
    zel::Weapon = 3;
    Ammo[3] = 2;
    zel::AnimFrame = 2;
    Hold(SDL_SCANCODE_X);
    Frame(10);
    EXPECT_EQ(zel::ShieldTicks, 50);
    EXPECT_EQ(Ammo[3], 1);
    EXPECT_TRUE(FireReady);
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_EQ(Player().ImageItem, zel::PictureByName("playerg2"));

    zel::ShieldTicks = 1;
    Frame(10);
    EXPECT_EQ(Ammo[3], 1);
    EXPECT_EQ(zel::ShieldTicks, 1);
}

TEST_F(PlayerWeapons, PictureFollowsAnimationAndShield) {
    zel::AnimFrame = 3;
    Frame(10);
    EXPECT_EQ(Player().ImageItem, zel::PictureByName("player3"));
    EXPECT_EQ(Player().Width, kPlayerWidth);
    zel::ShieldTicks = 4;
    zel::AnimFrame = 1;
    Frame(10);
    EXPECT_EQ(Player().ImageItem, zel::PictureByName("playerg1"));
}

// A held switch button steps the weapon once every two ticks, 1, 2, 3, 1.
TEST_F(PlayerWeapons, HeldSwitchStepsEveryTwoTicks) {
    zel::SwitchDelay = 2;
    Hold(SDL_SCANCODE_TAB);
    std::vector<std::int32_t> seen;
    for (int i = 0; i < 6; ++i) {
        Frame(10);
        seen.push_back(zel::Weapon);
        Tick();
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{2, 2, 3, 3, 1, 1}));
}

// Health used up after the last game-over test: the keyboard path loses
// its movement and basic shot, but the switch, the special weapon and the
// picture still run before the game ends in the same step.
TEST_F(PlayerWeapons, WithoutHealthOnlyTheSpecialSideRuns) {
    zel::Health = -0.2;
    zel::RecordScores[10] = 1000;
    zel::Weapon = 3;  // switched round to 1
    zel::SwitchDelay = 2;
    Ammo[1] = 1;
    for (SDL_Scancode key : {SDL_SCANCODE_UP, SDL_SCANCODE_SPACE, SDL_SCANCODE_X, SDL_SCANCODE_TAB})
        Hold(key);
    Frame(10);
    EXPECT_DOUBLE_EQ(Player().Y, 280);
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_EQ(Shots()[0]->ShotKind, 201);
    EXPECT_EQ(zel::Weapon, 1);
    EXPECT_EQ(zel::GameState, zel::gsRecords);
}

}  // namespace
}  // namespace zel::testing

/*
 * Checks the bonus sprite on the playfield. It drifts left with a sine wobble and is parked far to
 * the right once past the left edge. The tests also cover which picture it shows, what each game
 * state does to it, and what a touch by the player gives before it respawns off screen as a new
 * kind. Each test builds its sprites through the player fixture and runs whole frames with Frame,
 * so the bonus's own move and collision walk run as they do in play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/play/tests/player_fixture.h"

namespace zel::testing {
namespace {

using zel::Ammo;
using zel::Health;

// Every drift case ends on this X, so the wobble is the full +2 and the expected Y is 302.
constexpr double kQuarterTurnX = 25 * std::numbers::pi;  // sin(X / 50) = 1

class BonusDrift : public PlayerTest {};

// 0.1 pixel a millisecond to the left; the wobble of up to 2 pixels is
// taken once a frame from the new X, whatever the frame's length.
TEST_F(BonusDrift, DriftsLeftWithAPerFrameWobble) {
    for (int lag : {1, 16, 40}) {
        SCOPED_TRACE(lag);
        // Starting lag × 0.1 pixels to the right makes the frame's drift end exactly on
        // kQuarterTurnX; for lag 40 the bonus starts 4 pixels right of it.
        zel::TBonSprite& bonus = CreateBonus(kQuarterTurnX + lag * 0.1, 300);
        Frame(lag);
        EXPECT_NEAR(bonus.X, kQuarterTurnX, 1e-9);
        EXPECT_NEAR(bonus.Y, 302, 1e-9);
        // Removing the bonus keeps one sprite per case, so the next lag's frame moves only its own
        // bonus.
        bonus.MarkDead();
        Engine().Dead();
    }
}

TEST_F(BonusDrift, ParkedFarRightOnceItPassesTheLeftEdge) {
    zel::TBonSprite& edge = CreateBonus(1.6, 300);
    // After 16 ms, 1.6 − 1.6 = 0 is not past the edge, while 1.5 − 1.6 = −0.1 is. The parked X of
    // 100000 gives the wobble sin(100000 / 50) = sin(2000), which the Y check expects.
    zel::TBonSprite& past = CreateBonus(1.5, 300);
    Frame(16);
    EXPECT_NEAR(edge.X, 0, 1e-9);
    EXPECT_DOUBLE_EQ(past.X, 100000);
    EXPECT_NEAR(past.Y, 300 + std::sin(2000.0) * 2, 1e-9);
}

TEST_F(BonusDrift, ShowsItsKindsAnimationAndKeepsItsSize) {
    // The bonus is created with kind 1's size. Switching to kind 3 changes only the picture, to
    // bon3 plus the animation frame, while width and height stay those of kind 1.
    zel::TBonSprite& bonus = CreateBonus(500, 300, 1);
    bonus.BonusKind = 3;
    zel::AnimFrame = 2;
    Frame();
    EXPECT_EQ(bonus.ImageItem, zel::PictureByName("bon32"));
    EXPECT_EQ(bonus.Width, BonusSize(1));
    EXPECT_EQ(bonus.Height, BonusSize(1));
}

TEST_F(BonusDrift, StatesOutsidePlay) {
    struct Case {
        zel::TGameState state;
        bool removed;
    };
    // Pause and credits leave the bonus standing where it was; menu, records and level done remove
    // it.
    for (const Case c :
         {Case{zel::gsPauseMenu, false}, Case{zel::gsCredits, false}, Case{zel::gsMenu, true},
          Case{zel::gsRecords, true}, Case{zel::gsLevelDone, true}}) {
        SCOPED_TRACE(c.state);
        zel::GameState = c.state;
        zel::TBonSprite& bonus = CreateBonus(500, 300);
        Frame();  // its purge frees a removed bonus
        EXPECT_EQ(Engine().Count(), c.removed ? 0 : 1);
        if (!c.removed) {
            EXPECT_DOUBLE_EQ(bonus.X, 500);
            EXPECT_DOUBLE_EQ(bonus.Y, 300);
            bonus.MarkDead();
            Engine().Dead();
        }
    }
}

class BonusPickUp : public PlayerTest {
  protected:
    BonusPickUp() { CreatePlayer(100, 280); }

    // The two draws a pick-up makes from a fresh generator: the new X
    // offset, then the new kind.
    static std::pair<std::int32_t, std::int32_t> FirstDraws() {
        rtl::LinearCongruentialGenerator generator;
        const std::int32_t offset = generator.Random(10000);
        return {offset, generator.Random(4) + 1};
    }
};

struct Effect {
    std::int32_t kind;
    double health;
    std::int32_t ammo1, ammo2, ammo3;
};

void PrintTo(const Effect& effect, std::ostream* out) {
    *out << "kind " << effect.kind;
}

class BonusEffects : public BonusPickUp, public ::testing::WithParamInterface<Effect> {};

// Nothing caps the gains; the bonus goes back off screen as a new kind.
TEST_P(BonusEffects, GivesItsKindsGainAndRespawns) {
    const Effect& e = GetParam();
    zel::Level = 3;
    Ammo[1] = Ammo[2] = Ammo[3] = 5;
    // Placed at 120, 285 so it overlaps the player made at 100, 280 in the fixture's constructor.
    zel::TBonSprite& bonus = CreateBonus(120, 285, e.kind);
    Frame();
    EXPECT_DOUBLE_EQ(Health, e.health);
    EXPECT_EQ(Ammo[1], e.ammo1);
    EXPECT_EQ(Ammo[2], e.ammo2);
    EXPECT_EQ(Ammo[3], e.ammo3);
    const auto [offset, kind] = FirstDraws();
    EXPECT_DOUBLE_EQ(bonus.X, offset + 3000);
    EXPECT_EQ(bonus.BonusKind, kind);
    EXPECT_FALSE(bonus.Deaded());
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_EQ(zel::Points, 0);
}

// Starting from 100 health and 5 of each ammo: kind 1 adds 20 health, kind 2 adds 10 to Ammo[1],
// kind 3 adds 20 to Ammo[2], and kind 4 adds 1 to Ammo[3].
INSTANTIATE_TEST_SUITE_P(Kinds, BonusEffects,
                         ::testing::Values(Effect{1, 120, 5, 5, 5}, Effect{2, 100, 15, 5, 5},
                                           Effect{3, 100, 5, 25, 5}, Effect{4, 100, 5, 5, 6}));

TEST_F(BonusPickUp, ShieldDoesNotStopAPickUp) {
    zel::ShieldTicks = 20;
    CreateBonus(120, 285, 1);
    Frame();
    EXPECT_DOUBLE_EQ(Health, 120);
}

TEST_F(BonusPickUp, SeveralInOneFrame) {
    CreateBonus(110, 285, 2);
    CreateBonus(130, 285, 2);
    Frame();
    // Both kind-2 bonuses overlap the player in the same frame and each adds 10.
    EXPECT_EQ(Ammo[1], 20);
}

TEST_F(BonusPickUp, CollectedWhilePausedButNeverOnTheRemovingScreens) {
    zel::GameState = zel::gsPauseMenu;
    zel::TBonSprite& bonus = CreateBonus(120, 285, 4);
    Frame();
    EXPECT_EQ(Ammo[3], 1);
    // A collected bonus respawns at its random offset plus 3000, so an X of at least 1000 shows it
    // was taken.
    EXPECT_GE(bonus.X, 1000);

    for (zel::TGameState state : {zel::gsMenu, zel::gsRecords, zel::gsLevelDone}) {
        SCOPED_TRACE(state);
        zel::GameState = state;
        CreateBonus(120, 285, 4);
        Frame();
        // Ammo[3] stays at the 1 from the paused pick-up, so these states remove the bonus without
        // giving its gain.
        EXPECT_EQ(Ammo[3], 1);
    }
}

TEST_F(BonusPickUp, OnlyThePlayerCollects) {
    CreateEnemy(500, 280);
    CreateShot(510, 290);
    zel::GameState = zel::gsPauseMenu;  // everything stands still
    zel::TBonSprite& bonus = CreateBonus(515, 285, 1);
    // With the game paused nothing moves, so the collision walk is called by hand. The bonus
    // overlaps the enemy and the shot but not the player at 100, 280, and its unchanged X shows it
    // did not respawn.
    bonus.CheckCollisions();
    EXPECT_DOUBLE_EQ(Health, 100);
    EXPECT_DOUBLE_EQ(bonus.X, 515);
}

}  // namespace
}  // namespace zel::testing

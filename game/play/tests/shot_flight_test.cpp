/*
 * Tests the flight of the player's shots and what they hit. It covers speed and removal past the
 * right edge, the homing kind steering toward TargetY, and each state outside play. It also checks
 * which kinds a hit spends and which sprites a shot can hit at all. Shots and enemies are placed
 * directly. Most tests run one frame; some call Advance or CheckCollisions on one shot.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "game/play/tests/player_fixture.h"

namespace zel::testing {
namespace {

// 25π divided by 50 is π/2. The swinging and crossing cases start here, where the swing is at its
// peak.
constexpr double kQuarterTurnX = 25 * std::numbers::pi;  // sin(X / 50) = 1

class ShotFlight : public PlayerTest {};

TEST_F(ShotFlight, FliesRightAndLeavesPastTheEdge) {
    zel::TArmoSprite& stays = CreateShot(792, 100);
    CreateShot(792.5, 200);
    // A shot moves 0.5 px per ms, so 8 px in 16 ms. The one at 792 reaches 800 and stays; the one
    // at 792.5 reaches 800.5 and is purged in the same frame.
    Frame(16);
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_EQ(Shots()[0], &stays);
    EXPECT_DOUBLE_EQ(stays.X, 800);
    EXPECT_DOUBLE_EQ(stays.Y, 100);
}

TEST_F(ShotFlight, HomingShotSteersTowardTheTarget) {
    struct Case {
        const char* name;
        double x, y, expected_y;
    };
    // Kind 202 steers and gains 5 in X over 10 ms. At X 0 it moves 5 toward 300, or keeps Y when
    // level. At the quarter turn, from Y 100 it ends at 115, 10 past the plain step. From 298 it
    // ends at 318, going 20 down though it passes 300.
    zel::TargetY = 300;
    for (const Case c : {Case{"below", 0, 100, 105}, Case{"above", 0, 400, 395},
                         Case{"level", 0, 300, 300}, Case{"swinging", kQuarterTurnX, 100, 115},
                         // passes the target in the first line and gets the second too
                         Case{"crossing", kQuarterTurnX, 298, 318}}) {
        SCOPED_TRACE(c.name);
        zel::TArmoSprite& shot = CreateShot(c.x, c.y, 202);
        // Advance is called on this shot alone, so nothing else moves. Nothing is purged until
        // MarkDead and Dead below.
        shot.Advance(10);
        EXPECT_NEAR(shot.Y, c.expected_y, 1e-9);
        EXPECT_DOUBLE_EQ(shot.X, c.x + 5);
        shot.MarkDead();
        Engine().Dead();
    }
}

// Both shots start 200 above TargetY and still keep Y 100 after the frame.
TEST_F(ShotFlight, OnlyTheHomingShotSteers) {
    zel::TargetY = 300;
    zel::TArmoSprite& basic = CreateShot(0, 100, 0);
    zel::TArmoSprite& piercing = CreateShot(0, 100, 201);
    Frame(10);
    EXPECT_DOUBLE_EQ(basic.Y, 100);
    EXPECT_DOUBLE_EQ(piercing.Y, 100);
}

// Paused or on the records screen a shot waits and meets nothing; on the
// main menu and the level-done screen it is removed.
TEST_F(ShotFlight, StatesOutsidePlay) {
    struct Case {
        zel::TGameState state;
        bool removed;
    };
    // Pause and records hold the piercing shot at 300 over the enemy with no hit. Back in play,
    // one 16 ms frame moves it 8 px and the hit scores 1. Menu and level-done purge it within the
    // frame.
    for (const Case c : {Case{zel::gsPauseMenu, false}, Case{zel::gsRecords, false},
                         Case{zel::gsMenu, true}, Case{zel::gsLevelDone, true}}) {
        SCOPED_TRACE(c.state);
        zel::GameState = c.state;
        zel::TArmoSprite& shot = CreateShot(300, 100, 201);  // piercing: it outlives its hit
        zel::TMonoSprite& enemy = CreateEnemy(295, 90);
        Frame(16);
        EXPECT_FALSE(enemy.Exploding);
        EXPECT_EQ(zel::Points, 0);
        EXPECT_EQ(Shots().size(), c.removed ? 0u : 1u);
        if (!c.removed) {
            EXPECT_DOUBLE_EQ(shot.X, 300);
            zel::GameState = zel::gsPlaying;
            Frame(16);
            EXPECT_DOUBLE_EQ(shot.X, 308);
            EXPECT_TRUE(enemy.Exploding);
            EXPECT_EQ(zel::Points, 1);
        }
        // Empties the engine and resets Points, so each state starts from no sprites and a score
        // of 0.
        for (int i = 0; i < Engine().Count(); ++i) Engine().Items(i)->MarkDead();
        Engine().Dead();
        zel::Points = 0;
    }
}

class ShotHits : public PlayerTest {};

TEST_F(ShotHits, ShotSpentByKind) {
    struct Case {
        std::int32_t kind;
        bool spent;
    };
    for (const Case c : {Case{0, true}, Case{201, false}, Case{202, true}}) {
        SCOPED_TRACE(c.kind);
        zel::TArmoSprite& shot = CreateShot(0, 0, c.kind);
        // ShotSpent marks kinds 0 and 202 dead and leaves 201 alive. Each shot is then removed by
        // hand before the next case.
        zel::ShotSpent(&shot);
        EXPECT_EQ(shot.Deaded(), c.spent);
        shot.MarkDead();
        Engine().Dead();
    }
}

// Marked dead by its first hit, the shot still meets the rest of the walk.
TEST_F(ShotHits, BasicShotScoresEveryEnemyItOverlapsThenGoes) {
    zel::TMonoSprite& first = CreateEnemy(300, 80);
    zel::TMonoSprite& second = CreateEnemy(310, 90);
    // The shot overlaps both enemies, and each hit scores one point. It is purged at the frame's
    // end.
    CreateShot(300, 100);
    Frame(16);
    EXPECT_TRUE(first.Exploding);
    EXPECT_TRUE(second.Exploding);
    EXPECT_EQ(zel::Points, 2);
    EXPECT_TRUE(Shots().empty());
}

TEST_F(ShotHits, PiercingShotScoresInEveryFrameAndFliesOn) {
    zel::TMonoSprite& enemy = CreateEnemy(300, 80);
    zel::TArmoSprite& shot = CreateShot(290, 100, 201);
    // Three 10 ms frames take the shot from 290 to 305. It overlaps the enemy in each frame and is
    // never spent.
    Frames(3, 10);
    EXPECT_TRUE(enemy.Exploding);
    EXPECT_EQ(zel::Points, 3) << "one point a frame";
    EXPECT_DOUBLE_EQ(shot.X, 305);
    EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(ShotHits, EnemiesOfKindSixTakeNoShot) {
    zel::TMonoSprite& enemy = CreateEnemy(300, 80, 6);
    for (std::int32_t kind : {0, 201, 202}) CreateShot(300, 100, kind);
    // TargetY equals the shots' Y, so the homing shot stays over the kind-6 enemy too. None hits
    // it and none is spent.
    zel::TargetY = 100;
    Frame(16);
    EXPECT_FALSE(enemy.Exploding);
    EXPECT_EQ(zel::Points, 0);
    EXPECT_EQ(Shots().size(), 3u);
}

TEST_F(ShotHits, ShotsIgnoreEverythingButEnemies) {
    CreatePlayer(290, 90);
    CreateBonus(300, 100);
    CreateShot(300, 100);
    zel::TArmoSprite& shot = CreateShot(300, 100);
    // Only the second shot checks collisions. The player, the bonus and the first shot all overlap
    // it, but none spends it or scores.
    shot.CheckCollisions();
    EXPECT_FALSE(shot.Deaded());
    EXPECT_EQ(zel::Points, 0);
}

}  // namespace
}  // namespace zel::testing

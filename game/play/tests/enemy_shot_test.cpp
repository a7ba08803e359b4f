/*
 * Checks the enemy shot. It flies left one pixel per millisecond on its row and is removed past
 * the left edge or by the menu and level-done screens. On the player it bursts and deals its
 * shooter kind's damage unless the shield is up, then runs its burst pictures in place. It ignores
 * every sprite but the player. Shots, players and other sprites are built by the enemies fixture
 * and moved one at a time with Moves.
 */
#include "game/play/bonus.h"
#include "game/play/enemy_hit.h"
#include "game/play/tests/enemies_fixture.h"

namespace zel::testing {
namespace {

class EnemyShot : public EnemiesTest {
  protected:
    EnemyShot() { zel::GameState = zel::gsPlaying; }
};

TEST_F(EnemyShot, FliesLeftOnePixelPerMillisecondOnItsRow) {
    auto& shot = NewShot(2, 500, 222);
    Moves(shot, 1, 16);
    EXPECT_EQ(shot.X, 484);
    Moves(shot, 1, 33);
    EXPECT_EQ(shot.X, 451);
    EXPECT_EQ(shot.Y, 222);
    EXPECT_EQ(Picture(shot), Named("PULA2"));
    EXPECT_FALSE(shot.Deaded());
}

// A shot is removed at once when it passes X 0; it does not slide out.
TEST_F(EnemyShot, IsRemovedOncePastTheLeftEdge) {
    // From X 16, a 16 ms move ends exactly on 0, which is not past the edge; one more millisecond
    // takes it to −1 and removes it.
    auto& at_edge = NewShot(2, 16);
    Moves(at_edge, 1, 16);
    EXPECT_EQ(at_edge.X, 0);
    EXPECT_FALSE(at_edge.Deaded());
    Moves(at_edge, 1, 1);
    EXPECT_TRUE(at_edge.Deaded());
}

TEST_F(EnemyShot, OutsidePlayItStandsStillAndOnlyMenuOrLevelDoneRemoveIt) {
    struct Case {
        zel::TGameState state;
        bool removed;
    };
    // Pause, records and credits keep the shot, while menu and level done remove it; in none of
    // these states does it move or hit.
    for (const Case c : {Case{zel::gsPauseMenu, false},
                         {zel::gsRecords, false},
                         {zel::gsCredits, false},
                         {zel::gsMenu, true},
                         {zel::gsLevelDone, true}}) {
        SCOPED_TRACE(c.state);
        auto& shot = NewShot(3, 300);
        auto& player = NewPlayer(300, 200);  // overlaps, yet no walk runs
        zel::GameState = c.state;
        Moves(shot, 3);
        EXPECT_EQ(shot.X, 300);
        EXPECT_EQ(shot.HitStage, 0);
        EXPECT_EQ(shot.Deaded(), c.removed);
        EXPECT_EQ(zel::Health, 100);
        player.MarkDead();
        Clear();
        zel::GameState = zel::gsPlaying;
    }
}

struct DamageCase {
    int shooter_kind;
    double damage;
};

TEST_F(EnemyShot, BurstsOnThePlayerAndTakesItsKindsDamage) {
    // Damage by shooter kind: 2 → 2.5, 3 → 5, 4 → 10, 5 → 15, 7 → 25, 8 → 50. From 30 health, kind
    // 8 leaves −20.
    for (const DamageCase c : {DamageCase{2, 2.5}, {3, 5}, {4, 10}, {5, 15}, {7, 25}, {8, 50}}) {
        SCOPED_TRACE(c.shooter_kind);
        zel::Health = 30;
        NewPlayer(300, 195);
        auto& shot = NewShot(c.shooter_kind, 316);
        const std::size_t sounds = Sounds();
        // The 16 ms move takes the shot from 316 to 300, onto the player's picture at 300, 195.
        Moves(shot, 1, 16);
        EXPECT_EQ(shot.HitStage, 1);
        // Collision is off after the hit, which is what keeps the later moves from hurting the
        // player again.
        EXPECT_FALSE(shot.CanCollide);
        EXPECT_DOUBLE_EQ(zel::Health, 30 - c.damage);  // may fall below zero here
        EXPECT_EQ(Sounds(), sounds + 1);
        EXPECT_EQ(Picture(shot), Named("PULA2"));  // the frame of the hit still shows it flying

        Moves(shot, 10);  // it never meets the player again
        EXPECT_DOUBLE_EQ(zel::Health, 30 - c.damage);
        EXPECT_EQ(Sounds(), sounds + 1);
        Clear();
    }
}

TEST_F(EnemyShot, AShieldedPlayerTakesNoDamageButTheShotStillBursts) {
    // A single shield tick left is enough to block the damage.
    zel::ShieldTicks = 1;
    NewPlayer(300, 195);
    auto& shot = NewShot(8, 316);
    Moves(shot, 1, 16);
    EXPECT_EQ(shot.HitStage, 1);
    EXPECT_EQ(zel::Health, 100);
    EXPECT_EQ(Sounds(), 1u);
}

// Counted in moves after the hit: "bb1" for 4, "bb2" to "bb5" for 5 each;
// the 25th sets "bb6" and removes the shot before it is drawn.
TEST_F(EnemyShot, TheBurstRunsItsPicturesInPlaceThenRemovesTheShot) {
    auto& shot = NewShot(2, 400, 150);
    // Starting the burst directly, without a collision, plays the sound once.
    zel::EnemyShotBurst(&shot);
    EXPECT_EQ(Sounds(), 1u);
    std::vector<std::string> shown;
    for (int move = 1; move <= 25; ++move) {
        EXPECT_FALSE(shot.Deaded()) << move;
        Moves(shot, 1);
        shown.push_back(Picture(shot));
    }
    std::vector<std::string> expected(4, Named("bb1"));
    for (int stage = 2; stage <= 5; ++stage)
        expected.insert(expected.end(), 5, Named("bb" + std::to_string(stage)));
    expected.push_back(Named("bb6"));
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(shot.Deaded());
    // X and Y are unchanged, so the burst stays where the shot was.
    EXPECT_EQ(shot.X, 400);
    EXPECT_EQ(shot.Y, 150);
}

// Only the player counts for an enemy shot.
TEST_F(EnemyShot, PassesOverEverythingButThePlayer) {
    // The enemy, the other shot and the bonus all overlap the spot the shot reaches at X 300, and
    // no player exists, so nothing may register a hit.
    NewEnemy(2, 3, 290, 190);
    NewShot(3, 300);
    auto* bonus = Engine().Create<zel::TBonSprite>();
    zel::ShowPicture(*bonus, "bon11");
    bonus->X = 300;
    bonus->Y = 200;
    zel::TakePictureSize(*bonus);
    auto& shot = NewShot(2, 316);
    Moves(shot, 1, 16);
    EXPECT_EQ(shot.HitStage, 0);
    EXPECT_TRUE(shot.CanCollide);
    EXPECT_EQ(zel::Health, 100);
    EXPECT_EQ(Sounds(), 0u);
}

}  // namespace
}  // namespace zel::testing

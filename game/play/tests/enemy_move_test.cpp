/*
 * Checks how an enemy moves each frame. It flies left along a sine path whose time keeps running
 * outside play, and some kinds wait at a stop line. It reappears far to the right after passing
 * the left edge, sets the homing target while on screen, animates by kind, runs its explosion and
 * fires its kind's shot every fiftieth move in play. Most tests move a single sprite with Moves;
 * where the order of the pass matters, they move the whole engine with Move. Results are read from
 * the sprite's fields, the engine's list and the scripted generator.
 */
#include <cmath>

#include "game/play/tests/enemies_fixture.h"

namespace zel::testing {
namespace {

class EnemyMove : public EnemiesTest {
  protected:
    EnemyMove() { zel::GameState = zel::gsPlaying; }

    // Expected Y for a path time and offset. The path time grows by a tenth of each move's
    // milliseconds, so a 20 ms move adds 2.0.
    static double PathY(double phase, double offset) {
        return 300 - 200 * std::sin(phase / 100 + offset) - 65;
    }
    // Expected leftward step; for 20 ms at speed 6 it is 20 × 0.2 × 6 / 1.65 ≈ 14.55 pixels.
    static double Step(int ms, int speed) { return ms * 0.2 * speed / 1.65; }
};

TEST_F(EnemyMove, FliesLeftOnItsSinePathInPlay) {
    // A starting Y of −900 is far off the path, so the check shows Y is set from the path and not
    // moved from where it was.
    auto& enemy = NewEnemy(1, 6, 5000, -900);
    enemy.PhaseOffset = 17;
    Moves(enemy, 1, 20);
    EXPECT_DOUBLE_EQ(enemy.Phase, 2.0);
    EXPECT_DOUBLE_EQ(enemy.X, 5000 - Step(20, 6));
    EXPECT_DOUBLE_EQ(enemy.Y, PathY(2.0, 17));
    EXPECT_TRUE(enemy.PixelCollision);
    // FireTimer counts moves, not milliseconds: one move of 20 ms and one of 7 ms make 2.
    EXPECT_EQ(enemy.FireTimer, 1);
    Moves(enemy, 1, 7);
    EXPECT_DOUBLE_EQ(enemy.Phase, 2.7);
    EXPECT_DOUBLE_EQ(enemy.X, 5000 - Step(20, 6) - Step(7, 6));
    EXPECT_EQ(enemy.FireTimer, 2);
}

// In a pause the path's time runs on while the enemy stands; at the next move
// in play it jumps to where the path has come to.
TEST_F(EnemyMove, OutsidePlayOnlyThePathTimeRuns) {
    for (auto state :
         {zel::gsPauseMenu, zel::gsRecords, zel::gsCredits, zel::gsReadScreen, zel::gsInfoScreen}) {
        SCOPED_TRACE(state);
        auto& enemy = NewEnemy(2, 3, 600, 123);
        enemy.FireTimer = 49;
        zel::EnemyFireOn = true;
        zel::GameState = state;
        // Ten 10 ms moves add 1.0 each to the path time, giving 10.0, while X, Y, the timer and
        // the picture stay put.
        Moves(enemy, 10, 10);
        EXPECT_DOUBLE_EQ(enemy.Phase, 10.0);
        EXPECT_EQ(enemy.X, 600);
        EXPECT_EQ(enemy.Y, 123);
        EXPECT_EQ(enemy.FireTimer, 49);
        EXPECT_EQ(Picture(enemy), "Ufo1");
        EXPECT_FALSE(enemy.Deaded());
        EXPECT_EQ(All<zel::TVSprite>().size(), 0u);
        zel::GameState = zel::gsPlaying;
        Moves(enemy, 1, 10);
        // The first move back in play adds 1.0 more and places Y at path time 11.0.
        EXPECT_DOUBLE_EQ(enemy.Y, PathY(11.0, 0));
        Clear();
    }
}

TEST_F(EnemyMove, RemovesItselfInTheMenuAndOnTheLevelDoneScreen) {
    for (auto state : {zel::gsMenu, zel::gsLevelDone}) {
        auto& enemy = NewEnemy(0, 1, 600);
        zel::GameState = state;
        Moves(enemy, 1);
        EXPECT_TRUE(enemy.Deaded()) << state;
        Engine().Dead();
    }
}

struct StopCase {
    int kind;
    double line;
};

// Kinds with a stop line wait at it, or less than one step left of it, and
// never leave by the left edge.
TEST_F(EnemyMove, StoppingKindsWaitAtTheirLine) {
    // Each stop line is 520 plus 50 for every kind above 4. An enemy one pixel right of its line
    // takes a single step, ends just left of the line and then stays there through 500 more moves.
    for (const StopCase c : {StopCase{4, 520}, {5, 570}, {7, 670}, {8, 720}}) {
        SCOPED_TRACE(c.kind);
        const int speed = c.kind + 1;
        auto& enemy = NewEnemy(c.kind, speed, c.line + 1);
        Moves(enemy, 1, 10);
        EXPECT_DOUBLE_EQ(enemy.X, c.line + 1 - Step(10, speed));
        Moves(enemy, 500, 10);
        EXPECT_DOUBLE_EQ(enemy.X, c.line + 1 - Step(10, speed));

        // An enemy started exactly on its line never moves.
        auto& on_line = NewEnemy(c.kind, speed, c.line);
        Moves(on_line, 5);
        EXPECT_EQ(on_line.X, c.line);
    }
    // Every other kind flies on past those lines.
    for (int kind : {0, 1, 2, 3, 6}) {
        auto& enemy = NewEnemy(kind, kind + 1, 520);
        Moves(enemy, 1, 10);
        EXPECT_DOUBLE_EQ(enemy.X, 520 - Step(10, kind + 1)) << kind;
    }
}

TEST_F(EnemyMove, BeyondTheLeftEdgeComesBackFarToTheRight) {
    // Every draw returns its bound minus 1, so the respawn draw Random(50000) gives 49999 and X
    // becomes 49999 + 12² × 1000.
    random->Draw = [](std::int32_t n) { return n - 1; };
    // From −99, one 10 ms step at speed 12 is about 14.5 pixels, ending near −113.5.
    auto& enemy = NewEnemy(3, 12, -99);
    enemy.FireTimer = 7;
    Moves(enemy, 1, 10);  // now below -100
    EXPECT_EQ(enemy.X, 49999 + 12 * 12 * 1000);
    EXPECT_EQ(random->Calls, std::vector<std::int32_t>{50000});
    // The wrap still counts the move toward firing and still sets Y from the path.
    EXPECT_EQ(enemy.FireTimer, 8);
    EXPECT_DOUBLE_EQ(enemy.Y, PathY(1.0, 0));

    auto& on_edge = NewEnemy(0, 0, -100);  // -100 is not below -100
    Moves(on_edge, 1);
    EXPECT_EQ(on_edge.X, -100);
}

struct TargetCase {
    double x;
    bool steers;
};

TEST_F(EnemyMove, OnlyAnEnemyStrictlyInsideSetsTheHomingTarget) {
    // X values of 100 and 800 are the excluded bounds. Only an X strictly between them copies the
    // enemy's Y into TargetY, and −1 marks that nothing set it.
    for (const TargetCase c :
         {TargetCase{100, false}, {100.5, true}, {799.5, true}, {800, false}, {50, false}}) {
        SCOPED_TRACE(c.x);
        zel::TargetY = -1;
        auto& enemy = NewEnemy(0, 0, c.x);  // Speed 0: the X tested is the one given
        enemy.PhaseOffset = 3;
        Moves(enemy, 1);
        EXPECT_EQ(zel::TargetY, c.steers ? enemy.Y : -1);
    }
}

TEST_F(EnemyMove, ShowsItsKindsPictureForTheAnimationFrame) {
    for (int kind = 0; kind <= 8; ++kind) {
        auto& enemy = NewEnemy(kind, 1, 5000);
        for (int frame : {1, 2, 3}) {
            zel::AnimFrame = frame;
            Moves(enemy, 1);
            // The picture is EnemyImages[kind] followed by the animation frame, for all nine
            // kinds.
            EXPECT_EQ(Picture(enemy), Named(zel::EnemyImages[static_cast<std::size_t>(kind)] +
                                            std::to_string(frame)));
        }
        // Whatever it shows, its size stays that of "Ufo1".
        EXPECT_EQ(enemy.Width, kUfoWidth);
        // The fixture gives every other enemy picture a size of 24 × 16, so 40 × 30 shows the size
        // is not taken again from each new picture.
        EXPECT_EQ(enemy.Height, kUfoHeight);
    }
}

// Counted in moves in play from the first with the explosion on: picture 1
// for 2 moves, 2 to 8 for 3 each; the 24th move sets 9 and ends it.
TEST_F(EnemyMove, ExplosionRunsItsPicturesThenSendsTheEnemyRight) {
    // Kind 3 explodes through the "b" pictures and kind 4 through the "bo" ones.
    for (const auto& [kind, prefix] : {std::pair{3, "b"}, std::pair{4, "bo"}}) {
        SCOPED_TRACE(kind);
        auto& enemy = NewEnemy(kind, kind + 1, 5000);
        enemy.Exploding = true;
        std::vector<std::string> shown;
        for (int move = 1; move <= 24; ++move) {
            Moves(enemy, 1);
            shown.push_back(Picture(enemy));
        }
        std::vector<std::string> expected(2, std::string(prefix) + "1");
        for (int frame = 2; frame <= 8; ++frame)
            expected.insert(expected.end(), 3, prefix + std::to_string(frame));
        expected.push_back(std::string(prefix) + "9");
        EXPECT_EQ(shown, expected);
        EXPECT_FALSE(enemy.Exploding);
        EXPECT_EQ(enemy.BlastFrame, 1);
        EXPECT_EQ(enemy.BlastTick, 0);
        // Ending the explosion sends the enemy right to at least speed² × 1000: 16000 for kind 3
        // at speed 4, and 25000 for kind 4 at speed 5.
        EXPECT_GE(enemy.X, (kind + 1) * (kind + 1) * 1000);

        // The move after the explosion shows the kind's normal picture again; AnimFrame is set
        // back to 1 for the next kind.
        zel::AnimFrame = 2;
        Moves(enemy, 1);
        EXPECT_EQ(Picture(enemy),
                  Named(zel::EnemyImages[static_cast<std::size_t>(kind)] + std::string("2")));
        zel::AnimFrame = 1;
    }
}

TEST_F(EnemyMove, AnEnemyPassingTheLeftEdgeWhileExplodingFinishesOffScreen) {
    // One 16 ms step at speed 4 is about 7.8 pixels, taking X to about −106.8, below −100. The
    // enemy therefore wraps to at least 4² × 1000 while the explosion goes on at picture b5.
    auto& enemy = NewEnemy(0, 4, -99);
    enemy.Exploding = true;
    enemy.BlastFrame = 5;
    Moves(enemy, 1);
    EXPECT_GE(enemy.X, 16000);
    EXPECT_TRUE(enemy.Exploding);
    EXPECT_EQ(Picture(enemy), "b5");
}

class EnemyFiring : public EnemyMove {
  protected:
    EnemyFiring() { zel::EnemyFireOn = true; }

    // Makes the enemy's next move in play its firing chance.
    zel::TMonoSprite& ReadyEnemy(int kind, double x) {
        // Speed 0 keeps X at the given value for the range check, and a FireTimer of 49 makes the
        // next move the 50th.
        auto& enemy = NewEnemy(kind, 0, x);
        enemy.FireTimer = 49;
        return enemy;
    }
};

struct ShotCase {
    int kind;
    const char* picture;
};

TEST_F(EnemyFiring, FiresItsKindsShotEveryFiftyMoves) {
    // Kinds 2 to 5 fire PULA2 to PULA5, and kinds 7 and 8 fire PULA6 and PULA7; kinds 0, 1 and 6
    // never fire.
    for (const ShotCase c : {ShotCase{2, "PULA2"},
                             {3, "PULA3"},
                             {4, "PULA4"},
                             {5, "PULA5"},
                             {7, "PULA6"},
                             {8, "PULA7"}}) {
        SCOPED_TRACE(c.kind);
        auto& enemy = NewEnemy(c.kind, c.kind + 1, 850);
        enemy.FireTimer = 48;
        const std::size_t sounds = Sounds();
        Moves(enemy, 1);
        EXPECT_TRUE(All<zel::TVSprite>().empty());
        Moves(enemy, 1);  // the 50th
        EXPECT_EQ(enemy.FireTimer, 0);
        const auto shots = All<zel::TVSprite>();
        ASSERT_EQ(shots.size(), 1u);
        const zel::TVSprite& shot = *shots[0];
        // The new shot is appended last in the engine's list.
        EXPECT_EQ(Engine().Items(Engine().Count() - 1), &shot);
        EXPECT_DOUBLE_EQ(shot.X, enemy.X + 70);  // from the enemy's place after its step
        EXPECT_DOUBLE_EQ(shot.Y, enemy.Y + 10);
        EXPECT_EQ(shot.Z(), 2);
        EXPECT_TRUE(shot.PixelCollision);
        EXPECT_TRUE(shot.CanCollide);
        EXPECT_EQ(shot.ShooterKind, c.kind);
        EXPECT_EQ(shot.HitStage, 0);
        EXPECT_EQ(shot.HitTick, 0);
        EXPECT_EQ(Picture(shot), Named(c.picture));
        // The fixture sizes each PULAn picture as 10 + n wide, so the width proves the shot took
        // its picture's size.
        EXPECT_EQ(shot.Width, 10 + (c.picture[4] - '0'));
        EXPECT_EQ(shot.Height, 4);
        EXPECT_EQ(Sounds(), sounds + 1);

        // After firing, the timer starts over at 0, so 49 more moves give no shot and the 50th
        // adds the second.
        Moves(enemy, 49);
        EXPECT_EQ(All<zel::TVSprite>().size(), 1u);
        Moves(enemy, 1);
        EXPECT_EQ(All<zel::TVSprite>().size(), 2u);
        Clear();
    }
}

struct NoFireCase {
    const char* why;
    int kind;
    double x;
    bool fire_on;
};

// Whether it fires or not, the firing chance puts the timer back to 0.
TEST_F(EnemyFiring, HoldsFireOutsideItsRangeForItsKindOrBeforeFireIsOn) {
    // X values of 40 and 900 lie outside the range, kinds 0, 1 and 6 never fire, and with
    // EnemyFireOn off no kind fires.
    const NoFireCase cases[] = {
        {"at X 40", 2, 40, true}, {"at X 900", 2, 900, true}, {"kind 0", 0, 500, true},
        {"kind 1", 1, 500, true}, {"kind 6", 6, 500, true},   {"fire not yet on", 3, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        zel::EnemyFireOn = c.fire_on;
        auto& enemy = ReadyEnemy(c.kind, c.x);
        const std::size_t sounds = Sounds();
        Moves(enemy, 1);
        EXPECT_EQ(enemy.FireTimer, 0);
        EXPECT_TRUE(All<zel::TVSprite>().empty());
        EXPECT_EQ(Sounds(), sounds);
    }
}

TEST_F(EnemyFiring, JustInsideItsRangeItFires) {
    // The enemies are not cleared between values, so the count reaches 1 after 40.5 and 2 after
    // 899.5.
    for (double x : {40.5, 899.5}) {
        ReadyEnemy(2, x).Advance(16);
        EXPECT_EQ(All<zel::TVSprite>().size(), x < 100 ? 1u : 2u) << x;
    }
}

// A shot fired in the move pass is drawn where it starts in that frame and
// moves first in the next one.
TEST_F(EnemyFiring, AShotFiredInTheMovePassFirstMovesInTheNext) {
    // A speed-0 enemy at 850 fires from 850 + 70 = 920; the next frame's 16 ms move brings the
    // shot to 904 at one pixel a millisecond.
    ReadyEnemy(3, 850);
    Engine().Move(16);
    const auto shots = All<zel::TVSprite>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->X, 920);  // starts off screen and flies in
    Engine().Move(16);
    EXPECT_EQ(shots[0]->X, 904);
}

}  // namespace
}  // namespace zel::testing

#include "game/play/enemy_hit.h"

#include <array>

#include "game/play/tests/enemies_fixture.h"

namespace zel::testing {
namespace {

class EnemyHitTest : public EnemiesTest {
  protected:
    EnemyHitTest() {
        zel::GameState = zel::gsPlaying;
        zel::Level = 9;  // no level-up gets in the way
    }
};

TEST_F(EnemyHitTest, ScoresByKindAndStartsTheExplosionWithASound) {
    constexpr std::array<int, 9> points = {1, 2, 5, 10, 15, 10, -15, -15, -15};
    for (int kind = 0; kind <= 8; ++kind) {
        SCOPED_TRACE(kind);
        zel::Points = 100;
        auto& enemy = NewEnemy(kind, 1, 500);
        const std::size_t sounds = Sounds();
        zel::EnemyHit(&enemy);
        EXPECT_EQ(zel::Points, 100 + points[static_cast<std::size_t>(kind)]);
        EXPECT_TRUE(enemy.Exploding);
        EXPECT_EQ(Sounds(), sounds + 1);
        EXPECT_EQ(zel::GameState, zel::gsPlaying);
    }
}

// Contact with a costly kind every frame: the points fall below zero.
TEST_F(EnemyHitTest, HittingAnExplodingEnemyScoresAgainWithoutRestartingIt) {
    auto& enemy = NewEnemy(6, 7, 500);
    zel::EnemyHit(&enemy);
    enemy.BlastFrame = 4;
    enemy.BlastTick = 2;
    zel::EnemyHit(&enemy);
    zel::EnemyHit(&enemy);
    EXPECT_EQ(zel::Points, -45);
    EXPECT_EQ(enemy.BlastFrame, 4);
    EXPECT_EQ(enemy.BlastTick, 2);
    EXPECT_EQ(Sounds(), 3u);
}

struct LevelUpCase {
    int new_level;
    std::array<int, 3> ammo;
};

// The new level's charges replace whatever was left.
TEST_F(EnemyHitTest, ReachingTheLevelsPointsRaisesTheLevelAndSetsTheAmmunition) {
    const LevelUpCase cases[] = {
        {2, {10, 0, 0}},   {3, {25, 5, 0}},   {4, {50, 10, 0}},   {5, {75, 15, 0}},
        {6, {100, 25, 0}}, {7, {200, 35, 5}}, {8, {250, 50, 10}}, {9, {500, 100, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.new_level);
        zel::Level = c.new_level - 1;
        zel::Points = zel::Level * 1000 - 5;  // a kind-4 hit reaches it exactly
        zel::Ammo[1] = zel::Ammo[2] = zel::Ammo[3] = 7;
        zel::GameState = zel::gsPlaying;
        auto& enemy = NewEnemy(4, 5, 500);
        zel::EnemyHit(&enemy);
        EXPECT_EQ(zel::Level, c.new_level);
        EXPECT_EQ(zel::Points, 0);
        EXPECT_EQ(zel::Ammo[1], c.ammo[0]);
        EXPECT_EQ(zel::Ammo[2], c.ammo[1]);
        EXPECT_EQ(zel::Ammo[3], c.ammo[2]);
        EXPECT_EQ(zel::GameState, zel::gsLevelDone);
    }
}

TEST_F(EnemyHitTest, OneShortOfTheLevelsPointsIsNoLevelUp) {
    zel::Level = 2;
    zel::Points = 1998;
    zel::EnemyHit(&NewEnemy(0, 1, 500));
    EXPECT_EQ(zel::Points, 1999);
    EXPECT_EQ(zel::Level, 2);
    EXPECT_EQ(zel::GameState, zel::gsPlaying);
}

// A later hit of the same collision walk counts toward the new level.
TEST_F(EnemyHitTest, HitsAfterALevelUpCountForTheNewLevel) {
    zel::Level = 1;
    zel::Points = 999;
    zel::EnemyHit(&NewEnemy(0, 1, 500));
    zel::EnemyHit(&NewEnemy(7, 8, 500));
    EXPECT_EQ(zel::Level, 2);
    EXPECT_EQ(zel::Points, -15);
    EXPECT_EQ(Sounds(), 2u);
}

TEST_F(EnemyHitTest, AtTheLastLevelThePointsGoOnCounting) {
    zel::Points = 9000;
    zel::EnemyHit(&NewEnemy(3, 4, 500));
    EXPECT_EQ(zel::Level, 9);
    EXPECT_EQ(zel::Points, 9010);
    EXPECT_EQ(zel::GameState, zel::gsPlaying);
}

// A sprite that scores a level-up hit when it moves, standing in for the
// player's collision walk in the middle of the move pass.
class LevelUpHitter : public platform::TSprite {
  public:
    explicit LevelUpHitter(zel::TMonoSprite& target) : target_(target) {}
    void Advance(int) override {
        if (zel::GameState == zel::gsPlaying) zel::EnemyHit(&target_);
    }

  private:
    zel::TMonoSprite& target_;
};

// What moves after the level-up in the same pass removes itself at once;
// what moved before goes in the next frame, so none is left on the screen.
TEST_F(EnemyHitTest, ALevelUpClearsTheWaveWithinTwoFrames) {
    zel::Level = 1;
    zel::Points = 999;
    auto& before = NewEnemy(0, 1, 500);
    auto& shot_before = NewShot(2, 400);
    Engine().Create<LevelUpHitter>(before);
    auto& after = NewEnemy(0, 1, 500);
    auto& shot_after = NewShot(2, 400);

    Engine().Move(16);
    EXPECT_EQ(zel::GameState, zel::gsLevelDone);
    EXPECT_FALSE(before.Deaded());
    EXPECT_FALSE(shot_before.Deaded());
    EXPECT_TRUE(after.Deaded());
    EXPECT_TRUE(shot_after.Deaded());
    Engine().Dead();
    Engine().Move(16);
    EXPECT_TRUE(before.Deaded());
    EXPECT_TRUE(shot_before.Deaded());
    Engine().Dead();
    EXPECT_TRUE(All<zel::TMonoSprite>().empty());
    EXPECT_TRUE(All<zel::TVSprite>().empty());
}

}  // namespace
}  // namespace zel::testing

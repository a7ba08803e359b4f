/*
 * Tests the wave that Button1's handler builds. A scripted generator records each draw's bound, or
 * R for a re-seed, in Calls, and its Draw function picks the value. This checks the order of the
 * draws and where the lowest and highest draws place the last enemy and bonus. With the program's
 * own generator it checks sprite counts and engine order, plus the kinds and speeds levels 1 and 9
 * allow.
 */
#include <set>

#include "game/play/bonus.h"
#include "game/play/tests/enemies_fixture.h"

namespace zel::testing {
namespace {

constexpr std::int32_t R = ScriptedRandom::kReseed;

class Wave : public EnemiesTest {
  protected:
    // Sets the level and the play state, then runs the click handler that builds the wave.
    void Spawn(int level) {
        zel::Level = level;
        zel::GameState = zel::gsPlaying;
        form->Button1Click(&form->Button1);
    }
};

// The order of the draws and re-seeds fixes which value goes where.
TEST_F(Wave, DrawsInTheOrderOfBonusesThenEnemiesReseedingOncePerEnemy) {
    Spawn(2);
    std::vector<std::int32_t> expected{R};
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {400, 10000, 4});
    // At level 2: one re-seed, then draws below 400, 10000 and 4 for each of the 5 bonuses (2 × 2
    // + 1). Then, for each of 501 enemies: draws below 2 (the level), 4, 30000 and 10, a re-seed,
    // then draws below 800 and 1000.
    for (int i = 0; i < 501; ++i) expected.insert(expected.end(), {2, 4, 30000, 10, R, 800, 1000});
    EXPECT_EQ(random->Calls, expected);
}

struct ExtremeCase {
    const char* draws;
    int level;
    std::function<std::int32_t(std::int32_t)> draw;
    int kind, speed;
    double enemy_x, enemy_y, phase_offset;
    int fire_timer;
    double bonus_x, bonus_y;
    int bonus_kind;
};

TEST_F(Wave, PlacesEnemiesAndBonusesFromTheDraws) {
    const auto lowest = [](std::int32_t) { return 0; };
    const auto highest = [](std::int32_t n) { return n - 1; };
    // Highest draws put the bonus at Y 100 + 399 = 499, X Level × 1000 + 9999, kind 4. The enemy
    // gets Y −1000 + 799 = −201, phase offset 999 and fire timer 9. At level 9, Speed 36 is 4 × (8
    // + 1), and X carries 36² × 1000.
    const ExtremeCase cases[] = {
        // The least starting X of all: kind 0, Speed 1, level 9.
        {"lowest", 9, lowest, 0, 1, 100, -1000, 0, 0, 9000, 100, 1},
        {"highest", 9, highest, 8, 36, 29999 + 36 * 36 * 1000 + 800 - 900, -201, 999, 9, 18999, 499,
         4},
        {"highest", 1, highest, 0, 4, 29999 + 16000 - 100, -201, 999, 9, 10999, 499, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.draws << " draws at level " << c.level);
        random->Draw = c.draw;
        Spawn(c.level);
        const auto enemies = All<zel::TMonoSprite>();
        const auto bonuses = All<zel::TBonSprite>();
        // There are 501 enemies at every level, and the bonus count is 2 × Level + 1.
        ASSERT_EQ(enemies.size(), 501u);
        ASSERT_EQ(bonuses.size(), static_cast<std::size_t>(2 * c.level + 1));

        const zel::TMonoSprite& enemy = *enemies.back();
        EXPECT_EQ(enemy.EnemyKind, c.kind);
        EXPECT_EQ(enemy.Speed, c.speed);
        EXPECT_EQ(enemy.X, c.enemy_x);
        EXPECT_EQ(enemy.Y, c.enemy_y);
        EXPECT_EQ(enemy.PhaseOffset, c.phase_offset);
        EXPECT_EQ(enemy.FireTimer, c.fire_timer);
        EXPECT_EQ(enemy.Phase, 0);
        EXPECT_EQ(enemy.BlastFrame, 1);
        EXPECT_EQ(enemy.BlastTick, 0);
        EXPECT_FALSE(enemy.Exploding);
        EXPECT_EQ(enemy.Z(), 2);
        EXPECT_EQ(Picture(enemy), "Ufo1");
        EXPECT_EQ(enemy.Width, kUfoWidth);
        EXPECT_EQ(enemy.Height, kUfoHeight);
        EXPECT_TRUE(enemy.CanCollide);

        const zel::TBonSprite& bonus = *bonuses.back();
        EXPECT_EQ(bonus.X, c.bonus_x);
        EXPECT_EQ(bonus.Y, c.bonus_y);
        EXPECT_EQ(bonus.BonusKind, c.bonus_kind);
        EXPECT_EQ(Picture(bonus), Named("bon" + std::to_string(c.bonus_kind) + "1"));
        EXPECT_EQ(bonus.Width, 16 + c.bonus_kind);
        EXPECT_EQ(bonus.Height, 12);
        EXPECT_EQ(bonus.Z(), 1);
        EXPECT_TRUE(bonus.PixelCollision);

        // Cleared before the next case, whose counts and back() assume only its own wave.
        Clear();
    }
}

// With the program's own generator: the bonuses come first, then the
// enemies, all after the sprites already there, and the kinds are those the
// level allows.
TEST_F(Wave, Level1HasThreeBonusesAndOnlySlowUfos) {
    // Exact values are unknown with the real generator, so only ranges, counts and order are
    // checked.
    rtl::ReplaceRandomGenerator(nullptr);
    auto& before = NewEnemy(0, 1, 5000);
    Spawn(1);
    // The enemy made before the click keeps index 0. The three bonuses follow at 1 to 3, and the
    // wave's enemies start at 4.
    ASSERT_EQ(Engine().Count(), 1 + 3 + 501);
    EXPECT_EQ(Engine().Items(0), &before);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NE(dynamic_cast<zel::TBonSprite*>(Engine().Items(i)), nullptr) << i;
    for (int i = 4; i < Engine().Count(); ++i) {
        const auto* enemy = dynamic_cast<zel::TMonoSprite*>(Engine().Items(i));
        ASSERT_NE(enemy, nullptr) << i;
        EXPECT_EQ(enemy->EnemyKind, 0);
        EXPECT_GE(enemy->Speed, 1);
        EXPECT_LE(enemy->Speed, 4);
        // For Speed 4 the window is 15900 up to 45900.
        EXPECT_GE(enemy->X, enemy->Speed * enemy->Speed * 1000 - 100);
        EXPECT_LT(enemy->X, 30000 + enemy->Speed * enemy->Speed * 1000 - 100);
        EXPECT_LT(enemy->Y, -200);
    }
}

TEST_F(Wave, Level9HasNineteenBonusesAndEveryKind) {
    rtl::ReplaceRandomGenerator(nullptr);
    Spawn(9);
    EXPECT_EQ(All<zel::TBonSprite>().size(), 19u);
    std::set<int> kinds;
    for (const auto* enemy : All<zel::TMonoSprite>()) {
        kinds.insert(enemy->EnemyKind);
        // So kind 8 runs at speeds from 9 to 36 in steps of 9.
        EXPECT_EQ(enemy->Speed % (enemy->EnemyKind + 1), 0);
        EXPECT_LE(enemy->Speed, 4 * (enemy->EnemyKind + 1));
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace zel::testing

#include <gtest/gtest.h>

#include "game/play/tests/player_fixture.h"

namespace zel::testing {
namespace {

using zel::Health;

class GameOver : public PlayerTest {
  protected:
    GameOver() {
        CreatePlayer(100, 280);
        zel::MusicOn = true;
        zel::RecordScores[10] = 1000;
    }
};

TEST_F(GameOver, EndsWhenHealthRoundsToZero) {
    struct Case {
        double health;
        bool ends;
    };
    for (const Case c : {Case{0.51, false}, Case{0.5, true}, Case{0.0, true}, Case{-7.3, true},
                         Case{1.5, false}}) {
        SCOPED_TRACE(c.health);
        zel::GameState = zel::gsPlaying;
        Health = c.health;
        Frame();
        EXPECT_EQ(zel::GameState, c.ends ? zel::gsRecords : zel::gsPlaying);
    }
}

TEST_F(GameOver, FinalScoreAddsTheLevelBonus) {
    struct Case {
        std::int32_t level, points;
        const char* score;
    };
    for (const Case c :
         {Case{1, 120, "120"}, Case{2, 0, "999"}, Case{3, 40, "3039"}, Case{9, 7, "36006"}}) {
        SCOPED_TRACE(c.level);
        zel::GameState = zel::gsPlaying;
        zel::Level = c.level;
        zel::Points = c.points;
        zel::RecordScores[10] = 1'000'000;
        Health = 0;
        Frame();
        EXPECT_EQ(Form().Label1.Caption, c.score);
    }
}

// The player shows its explosion and stays as it is on the records screen.
TEST_F(GameOver, ShowsTheExplosionAndStopsTheMusic) {
    zel::AnimFrame = 3;
    Health = 0.2;
    Frame();
    EXPECT_EQ(Player().ImageItem, zel::PictureByName("b3"));
    EXPECT_EQ(zel::AnimFrame, 1);
    EXPECT_FALSE(zel::MusicOn);
    EXPECT_TRUE(dialog_visits.empty());
    EXPECT_TRUE(Form().Timer1.Enabled());

    Hold(SDL_SCANCODE_UP);
    Frame();
    EXPECT_EQ(Player().ImageItem, zel::PictureByName("b3"));
    EXPECT_DOUBLE_EQ(Player().Y, 280);
}

TEST_F(GameOver, ScoreEqualToTheTenthPlaceGetsNoDialog) {
    zel::Points = 1000;
    Health = 0;
    Frame();
    EXPECT_EQ(zel::GameState, zel::gsRecords);
    EXPECT_TRUE(dialog_visits.empty());
    EXPECT_TRUE(Form().Timer1.Enabled());
}

// Both timers are off while the dialog is open; the main form's next
// activation switches them on again.
TEST_F(GameOver, BetterScoreOpensTheDialogWithBothTimersOff) {
    Form().DXTimer.SetEnabled(true);
    zel::Points = 1001;
    Health = 0;
    Frame();
    ASSERT_EQ(dialog_visits.size(), 1u);
    EXPECT_FALSE(dialog_visits[0].timer1_enabled);
    EXPECT_FALSE(dialog_visits[0].frame_timer_enabled);
    EXPECT_EQ(dialog_visits[0].state, zel::gsRecords);
    EXPECT_EQ(dialog_visits[0].final_score, "1001");
    EXPECT_FALSE(zel::Form2->Visible());

    Frame();
    EXPECT_EQ(dialog_visits.size(), 1u);
}

TEST_F(GameOver, CheatedGameIsNeverRecorded) {
    zel::CheatFlag = true;
    zel::Points = 50000;
    Health = 0;
    Frame();
    EXPECT_EQ(zel::GameState, zel::gsRecords);
    EXPECT_FALSE(zel::CheatFlag);
    EXPECT_TRUE(dialog_visits.empty());
    EXPECT_EQ(Form().Label1.Caption, "50000");
}

// The enemy overlapping the player in the frame that ends the game still
// meets it, after the dialog has closed: it explodes, but the points are the
// final score's.
TEST_F(GameOver, CollisionsRunInTheLastFrame) {
    zel::TMonoSprite& enemy = CreateEnemy(110, 275);
    zel::Points = 5000;
    Health = 0;
    Frame();
    EXPECT_EQ(dialog_visits.size(), 1u);
    EXPECT_TRUE(enemy.Exploding);
    EXPECT_EQ(zel::Points, 5000);
}

struct EndedGameCase {
    const char* name;
    zel::TGameState state;
    std::int32_t level, points;
    double health;
    std::int32_t kind;
    bool piercing_shot;  // a piercing shot rests on the enemy; else the enemy touches the player
    std::int32_t tenth_place;
    const char* final_score;  // nullptr: the game does not end
    zel::TGameState state_after;
    std::int32_t level_after, points_after;
};

// The dead player's collision walk still meets the enemy it touches, after
// the final score was taken: that hit scores nothing and raises no level. A
// level-up needs play; in play the hits score as ever.
TEST_F(GameOver, AGameThatHasEndedStaysEnded) {
    const EndedGameCase cases[] = {
        {"dead player touching an enemy", zel::gsPlaying, 1, 999, 0.05, 0, false, 1000, "999",
         zel::gsRecords, 1, 999},
        {"dead player touching a kind that costs points", zel::gsPlaying, 1, 999, 0.05, 7, false,
         1000, "999", zel::gsRecords, 1, 999},
        {"dead player touching an enemy after the result dialog", zel::gsPlaying, 2, 1999, 0.05, 0,
         false, 0, "2998", zel::gsRecords, 2, 1999},
        {"piercing shot on an enemy while paused", zel::gsPauseMenu, 1, 999, 100, 0, true, 1000,
         nullptr, zel::gsPauseMenu, 1, 999},
        {"piercing shot on an enemy in play", zel::gsPlaying, 1, 999, 100, 0, true, 1000, nullptr,
         zel::gsLevelDone, 2, 0},
        {"living player touching an enemy", zel::gsPlaying, 1, 990, 50, 7, false, 1000, nullptr,
         zel::gsPlaying, 1, 975},
    };
    for (const EndedGameCase& c : cases) {
        SCOPED_TRACE(c.name);
        zel::GameState = c.state;
        zel::Level = c.level;
        zel::Points = c.points;
        Health = c.health;
        zel::RecordScores[10] = c.tenth_place;
        Form().Label1.Caption = "100";
        dialog_visits.clear();
        if (c.piercing_shot) {
            CreateEnemy(400, 100, c.kind);
            CreateShot(410, 110, 201);
        } else {
            CreateEnemy(110, 275, c.kind);
        }
        const std::size_t sounds = Sounds();

        Frame();

        EXPECT_EQ(Form().Label1.Caption, c.final_score ? c.final_score : "100");
        EXPECT_EQ(dialog_visits.size(), c.tenth_place == 0 ? 1u : 0u);
        EXPECT_EQ(zel::GameState, c.state_after);
        EXPECT_EQ(zel::Level, c.level_after);
        EXPECT_EQ(zel::Points, c.points_after);
        EXPECT_EQ(Sounds(), sounds + (c.state == zel::gsPlaying ? 1 : 0)) << "the hit's sound";
        for (int i = 0; i < Engine().Count(); ++i) Engine().Items(i)->MarkDead();
        Engine().Dead();
        CreatePlayer(100, 280);
    }
}

class PlayerContact : public PlayerTest {
  protected:
    PlayerContact() { CreatePlayer(100, 280); }
};

// Each overlapping enemy costs 0.1 of health and is scored once a frame,
// whatever the frame's length.
TEST_F(PlayerContact, EachEnemyCostsHealthOncePerFrame) {
    zel::TMonoSprite& first = CreateEnemy(110, 275);
    zel::TMonoSprite& second = CreateEnemy(130, 285, 6);
    CreateEnemy(400, 400);
    Frame(50);
    EXPECT_NEAR(Health, 99.8, 1e-9);
    EXPECT_TRUE(first.Exploding);
    EXPECT_TRUE(second.Exploding);
    EXPECT_EQ(zel::Points, 1 - 15);
    Frame(1);
    EXPECT_NEAR(Health, 99.6, 1e-9);
    EXPECT_EQ(zel::Points, 2 * (1 - 15));
}

TEST_F(PlayerContact, ShieldSparesHealthButTheEnemyIsScored) {
    zel::TMonoSprite& enemy = CreateEnemy(110, 275);
    zel::ShieldTicks = 10;
    Frame();
    EXPECT_DOUBLE_EQ(Health, 100);
    EXPECT_TRUE(enemy.Exploding);
    EXPECT_EQ(zel::Points, 1);
}

TEST_F(PlayerContact, OtherSpritesDoNothing) {
    CreateShot(110, 285);
    zel::GameState = zel::gsPauseMenu;  // the shot stands still over the player
    Player().CheckCollisions();
    EXPECT_DOUBLE_EQ(Health, 100);
    EXPECT_EQ(zel::Points, 0);
}

TEST_F(PlayerContact, NoContactOutsidePlay) {
    zel::TMonoSprite& enemy = CreateEnemy(110, 275);
    zel::GameState = zel::gsPauseMenu;
    Frame();
    EXPECT_DOUBLE_EQ(Health, 100);
    EXPECT_FALSE(enemy.Exploding);
    EXPECT_EQ(zel::Points, 0);
}

}  // namespace
}  // namespace zel::testing

/*
 * Calls the main form's tick timer handler directly and checks what each tick does to the game
 * globals: health decay above 100, the shield, switch delay and animation counters, firing and
 * enemy fire, and the music. The last test runs the timer through the event pass on the stepped
 * clock.
 */
#include "game/tests/spine_fixture.h"

namespace zel::testing {
namespace {

using zel::AnimFrame;
using zel::Health;

class GameTickTest : public SpineTest {};

struct HealthDecayCase {
    double start;
    int ticks;
    double expected;
};

TEST_F(GameTickTest, HealthAbove100DecaysToJustBelowIt) {
    // The cases show each tick taking 0.01 while health is above 100, then 0.25 if it is still
    // above 100: 120 - 0.26 * 76 = 100.24, and the 77th tick gives 100.23, then 99.98.
    const HealthDecayCase cases[] = {
        {120.0, 1, 119.74},    // both steps: 0.26 a tick
        {120.0, 77, 99.98},    // ... until the first step takes it to 100 or below
        {100.2, 1, 99.94},     // the second step still sees it above 100
        {100.005, 1, 99.995},  // the first step alone
        {100.0, 5, 100.0},     // 100 itself never decays
        {57.5, 3, 57.5},
    };
    for (const HealthDecayCase& c : cases) {
        Health = c.start;
        Ticks(c.ticks);
        EXPECT_NEAR(Health, c.expected, 1e-9) << c.start << " after " << c.ticks << " ticks";
    }
}

TEST_F(GameTickTest, ShieldCountsDownToMinusOneAndStays) {
    // From 50, fifty ticks reach 0, and the fifty-first reaches -1, where the count stays.
    zel::ShieldTicks = 50;
    Tick();
    EXPECT_EQ(zel::ShieldTicks, 49);
    Ticks(48);
    EXPECT_EQ(zel::ShieldTicks, 1);
    Tick();
    EXPECT_EQ(zel::ShieldTicks, 0);
    Tick();
    EXPECT_EQ(zel::ShieldTicks, -1);
    Ticks(5);
    EXPECT_EQ(zel::ShieldTicks, -1);
}

TEST_F(GameTickTest, SwitchDelayRisesToTwoAndStops) {
    zel::SwitchDelay = 0;
    Tick();
    EXPECT_EQ(zel::SwitchDelay, 1);
    Tick();
    EXPECT_EQ(zel::SwitchDelay, 2);
    Tick();
    EXPECT_EQ(zel::SwitchDelay, 2);
}

TEST_F(GameTickTest, AnimationFrameRunsOneTwoThree) {
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        Tick();
        frames.push_back(AnimFrame);
    }
    // The frame starts at 1 after the reset and wraps from 3 back to 1.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2, 3, 1, 2}));
    AnimFrame = 1;  // set by the game over
    Tick();
    EXPECT_EQ(AnimFrame, 2);
}

TEST_F(GameTickTest, EveryTickRearmsFiring) {
    zel::FireReady = false;
    Tick();
    EXPECT_TRUE(zel::FireReady);
}

TEST_F(GameTickTest, EnemyFireComesOnAtTheTenthTickAndStaysOn) {
    Ticks(9);
    EXPECT_EQ(zel::TickCount, 9);
    EXPECT_FALSE(zel::EnemyFireOn);
    Tick();
    EXPECT_TRUE(zel::EnemyFireOn);
    Ticks(100);
    EXPECT_TRUE(zel::EnemyFireOn);
    EXPECT_EQ(zel::TickCount, 110);
}

TEST_F(GameTickTest, MusicOffStopsTheMusicAtTheNextTick) {
    OpenMusic();
    zel::MusicOn = true;
    form->Mp1.Play();
    zel::GameOptions[zel::MusicOff] = 1;
    Tick();
    EXPECT_FALSE(zel::MusicOn);
    // The stopped play's notification must not start the music again.
    app->ProcessMessages();
    SDL_Delay(20);
    app->ProcessMessages();
    EXPECT_EQ(form->Mp1.NotifyValue(), platform::nvAborted);
    const int position = form->Mp1.Position();
    SDL_Delay(60);
    EXPECT_EQ(form->Mp1.Position(), position);
}

TEST_F(GameTickTest, MusicOnLeavesThePlayerAlone) {
    // Not opened: a stop would raise.
    zel::MusicOn = true;
    zel::GameOptions[zel::MusicOff] = 0;
    Tick();
    EXPECT_TRUE(zel::MusicOn);
    // No message box means no stop was tried on the player that was never opened.
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(GameTickTest, Timer1TicksEvery100MillisecondsOfTheClock) {
    EXPECT_EQ(form->Timer1.Interval(), 100);
    form->DXTimer.SetEnabled(false);
    // The frame timer is off, so only the tick timer runs; the first pass sets the clock's
    // starting point, nothing fires after 99 ms, and one tick fires at 100 ms.
    app->RunPass(false);
    clock.AdvanceMilliseconds(99);
    app->RunPass(false);
    EXPECT_EQ(zel::TickCount, 0);
    clock.AdvanceMilliseconds(1);
    app->RunPass(false);
    EXPECT_EQ(zel::TickCount, 1);
}

}  // namespace
}  // namespace zel::testing

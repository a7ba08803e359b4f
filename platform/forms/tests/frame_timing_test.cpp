#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "application_fixture.h"
#include "platform/display/frame_pacer.h"
#include "platform/display/frame_rate_meter.h"
#include "platform/forms/dx_timer.h"
#include "platform/forms/timer.h"

namespace {

using platform::testing::ApplicationTest;

struct RateCase {
    int frames;
    int window_ms;
    int expected;
};

TEST(FrameRateMeter, RateOfEachWindowRoundedHalfToEven) {
    const RateCase cases[] = {
        {60, 1000, 60},    // exact
        {61, 1016, 60},    // 60.04
        {1, 2000, 0},      // 0.5 goes to the even 0
        {3, 2000, 2},      // 1.5 goes to 2
        {195, 2000, 98},   // 97.5 goes to 98
        {201, 2000, 100},  // 100.5 goes to 100
    };
    for (const auto& c : cases) {
        platform::FrameRateMeter meter;
        meter.Restart(5000);
        for (int i = 1; i < c.frames; ++i) meter.CountFrame(5000 + 1);  // inside the window
        meter.CountFrame(5000 + static_cast<std::uint64_t>(c.window_ms));
        EXPECT_EQ(meter.FrameRate(), c.expected)
            << c.frames << " frames in " << c.window_ms << " ms";
    }
}

TEST(FrameRateMeter, ReadsZeroUntilTheFirstWindowEndsThenKeepsItsValue) {
    platform::FrameRateMeter meter;
    meter.Restart(0);
    for (std::uint64_t t = 10; t < 1000; t += 10) meter.CountFrame(t);
    EXPECT_EQ(meter.FrameRate(), 0);
    meter.CountFrame(1000);
    EXPECT_EQ(meter.FrameRate(), 100);
    meter.CountFrame(1500);  // next window not over yet
    EXPECT_EQ(meter.FrameRate(), 100);
}

class FrameTimerTest : public ApplicationTest {
  protected:
    FrameTimerTest() : timer(*app) {
        timer.OnTimer = [this](platform::TObject*, int lag) {
            lags.push_back(lag);
            clock.AdvanceMicroseconds(work_us);
        };
    }
    void Pass() { app->RunPass(false); }

    platform::TDXTimer timer;
    std::vector<int> lags;
    std::uint64_t work_us = 0;
};

TEST_F(FrameTimerTest, LagCountIsTheTimeSinceThePreviousFrameAtLeastOne) {
    clock.AdvanceMilliseconds(5);
    Pass();  // the first frame counts from the timer's creation
    Pass();  // no time passed
    clock.AdvanceMicroseconds(16'700);
    Pass();
    clock.AdvanceMicroseconds(16'700);
    Pass();
    clock.AdvanceMicroseconds(16'600);
    Pass();
    // Fractions of a millisecond carry over: 50 ms in three frames.
    EXPECT_EQ(lags, (std::vector<int>{5, 1, 16, 17, 17}));
}

TEST_F(FrameTimerTest, FirstFrameAfterEnablingCountsFromTheMomentItWasEnabled) {
    Pass();
    timer.SetEnabled(false);
    clock.AdvanceMilliseconds(5000);  // a dialog is open
    Pass();
    timer.SetEnabled(true);
    clock.AdvanceMilliseconds(20);
    timer.SetEnabled(true);  // enabling an enabled timer changes nothing
    clock.AdvanceMilliseconds(10);
    Pass();
    EXPECT_EQ(lags, (std::vector<int>{1, 30}));
}

TEST_F(FrameTimerTest, FrameRateCountsFramesOfTheTimersOwnWindow) {
    work_us = 10'000;  // every frame takes 10 ms
    for (int i = 0; i < 99; ++i) Pass();
    EXPECT_EQ(timer.FrameRate(), 0);
    Pass();  // the 100th frame starts 990 ms in
    Pass();  // 1000 ms: 101 frames in the window
    EXPECT_EQ(timer.FrameRate(), 101);
}

TEST_F(FrameTimerTest, AFrameRunningAModalLoopIsNotEnteredAgain) {
    int depth = 0, deepest = 0;
    timer.OnTimer = [&](platform::TObject*, int) {
        ++depth;
        deepest = std::max(deepest, depth);
        if (depth == 1) app->RunPass(false);  // the nested loop of a dialog
        --depth;
    };
    Pass();
    EXPECT_EQ(deepest, 1);
}

class IntervalTimerTest : public ApplicationTest {
  protected:
    IntervalTimerTest() : timer(*app) {
        timer.OnTimer = [this](platform::TObject*) { ++ticks; };
    }
    void Step(int ms) {
        clock.AdvanceMilliseconds(static_cast<std::uint64_t>(ms));
        app->RunPass(false);
    }
    platform::TTimer timer;
    int ticks = 0;
};

TEST_F(IntervalTimerTest, TicksEveryHundredMillisecondsFromCreation) {
    EXPECT_EQ(timer.Interval(), 100);
    EXPECT_TRUE(timer.Enabled());
    Step(99);
    EXPECT_EQ(ticks, 0);
    Step(1);
    EXPECT_EQ(ticks, 1);
    Step(100);
    EXPECT_EQ(ticks, 2);
    Step(350);  // a late tick is not made up
    EXPECT_EQ(ticks, 3);
}

// Ticks are looked at only between frames, so each is handled up to a frame
// late; the next one is still due a period after this one was due.
TEST_F(IntervalTimerTest, ALateTickKeepsTheCadence) {
    Step(130);
    EXPECT_EQ(ticks, 1);
    Step(69);
    EXPECT_EQ(ticks, 1);
    Step(1);
    EXPECT_EQ(ticks, 2) << "the tick due at 200 ms";
}

// A modal dialog or a stalled machine: the missed ticks are not made up in a
// burst, and the next period starts at the late tick.
TEST_F(IntervalTimerTest, ATickHeldUpForAWholePeriodIsNotMadeUp) {
    Step(100);
    Step(350);
    EXPECT_EQ(ticks, 2);
    Step(0);
    Step(99);
    EXPECT_EQ(ticks, 2);
    Step(1);
    EXPECT_EQ(ticks, 3);
}

struct CadenceCase {
    const char* name;
    std::uint64_t frame_us;   // the mean length of a frame
    std::uint64_t jitter_us;  // each frame is up to this much shorter or longer
};

// Ten seconds of frames of uneven length, the ticks seen between them.
TEST_F(IntervalTimerTest, HundredTicksInTenSecondsEachAtMostOneFrameLate) {
    const CadenceCase cases[] = {
        {"60 frames a second", 16'667, 1'500},
        {"20 frames a second", 50'000, 5'000},
        {"frames of 16 ms", 16'000, 0},
    };
    timer.SetEnabled(false);
    for (const CadenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::minstd_rand jitter(7);
        platform::TDXTimer frames(*app);
        std::uint64_t longest_frame_us = 0;
        frames.OnTimer = [&](platform::TObject*, int) {
            const std::uint64_t length =
                c.frame_us - c.jitter_us + jitter() % (2 * c.jitter_us + 1);
            longest_frame_us = std::max(longest_frame_us, length);
            clock.AdvanceMicroseconds(length);
        };
        platform::TTimer ticker(*app);
        const std::uint64_t start = clock.NowMicroseconds();
        std::vector<std::uint64_t> lateness;
        ticker.OnTimer = [&](platform::TObject*) {
            const std::uint64_t due = start + 100'000 * (lateness.size() + 1);
            lateness.push_back(clock.NowMicroseconds() - due);
        };
        while (clock.NowMicroseconds() - start <= 10'000'000) app->RunPass(false);

        EXPECT_NEAR(static_cast<double>(lateness.size()), 100.0, 1.0);
        EXPECT_LT(*std::max_element(lateness.begin(), lateness.end()), longest_frame_us);
    }
}

TEST_F(IntervalTimerTest, EnablingRunningChangesNothingEnablingStoppedStartsAFreshPeriod) {
    Step(60);
    timer.SetEnabled(true);
    Step(40);
    EXPECT_EQ(ticks, 1) << "the period was not restarted";
    Step(30);
    timer.SetEnabled(false);
    Step(200);
    EXPECT_EQ(ticks, 1);
    timer.SetEnabled(true);
    Step(99);
    EXPECT_EQ(ticks, 1);
    Step(1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(IntervalTimerTest, TicksComeBetweenFramesNeverInsideOne) {
    platform::TDXTimer frames(*app);
    bool in_frame = false, tick_inside_frame = false;
    frames.OnTimer = [&](platform::TObject*, int) {
        in_frame = true;
        clock.AdvanceMilliseconds(150);  // a long frame
        in_frame = false;
    };
    timer.OnTimer = [&](platform::TObject*) {
        ++ticks;
        tick_inside_frame = tick_inside_frame || in_frame;
    };
    for (int i = 0; i < 5; ++i) app->RunPass(false);
    EXPECT_GE(ticks, 4);
    EXPECT_FALSE(tick_inside_frame);
}

TEST(FramePacer, WaitsOutTheRestOfThePeriodWhenThePresentReturnedAtOnce) {
    platform::SteppedClock clock;
    platform::FramePacer pacer(clock);
    pacer.SetRefreshRate(60);
    pacer.FramePresented();
    clock.AdvanceMilliseconds(2);  // a fast frame
    pacer.FramePresented();
    EXPECT_EQ(clock.SleptMicroseconds(), 16'666u - 2'000u);
    for (int i = 0; i < 59; ++i) {
        clock.AdvanceMilliseconds(1);
        pacer.FramePresented();
    }
    // Sixty more fast frames keep to the 60 Hz cadence.
    EXPECT_EQ(clock.SleptMicroseconds(), (16'666u - 2'000u) + 59u * (16'666u - 1'000u));
}

TEST(FramePacer, DoesNotWaitAfterASlowFrameOrAPresentThatWaitedItself) {
    platform::SteppedClock clock;
    platform::FramePacer pacer(clock);
    pacer.SetRefreshRate(0);  // unknown: 60 Hz
    EXPECT_EQ(pacer.PeriodMicroseconds(), 16'666u);
    pacer.FramePresented();
    clock.AdvanceMilliseconds(40);
    pacer.FramePresented();
    clock.AdvanceMicroseconds(16'700);  // vsync honoured
    pacer.FramePresented();
    EXPECT_EQ(clock.SleptMicroseconds(), 0u);
    // After a reset the next present starts the count again.
    pacer.Reset();
    pacer.FramePresented();
    EXPECT_EQ(clock.SleptMicroseconds(), 0u);
}

TEST(FramePacer, FollowsTheDisplaysRefreshRate) {
    platform::SteppedClock clock;
    platform::FramePacer pacer(clock);
    pacer.SetRefreshRate(240);
    pacer.FramePresented();
    pacer.FramePresented();
    EXPECT_EQ(clock.SleptMicroseconds(), 4'166u);
}

}  // namespace

/*
 * Tests the loading screen on its own: the form sizes itself to the intro picture and lays the
 * gauge over it, and the gauge repaints at each change of progress.
 */
#include "game/startup/loading_screen.h"

#include <gtest/gtest.h>

#include "startup_fixture.h"

namespace {

using zel::testing::StartupTest;

TEST_F(StartupTest, LoadingScreenShowsTheIntroPictureWithTheGaugeOverIt) {
    Write("data\\All_JPG\\Intro.JPG", zel::testing::SolidJpeg(637, 477));  // any letter case

    form1->Show();

    EXPECT_EQ(form1->ClientWidth(), 637);
    EXPECT_EQ(form1->ClientHeight(), 477);
    EXPECT_EQ(form1->Caption(), "Loading...");
    EXPECT_EQ(form1->Position, platform::TPosition::poScreenCenter);
    ASSERT_NE(form1->Image1.Picture(), nullptr);
    EXPECT_EQ(form1->Image1.Picture()->w, 637);
    EXPECT_EQ(form1->Image1.Width, 637);
    EXPECT_EQ(form1->Image1.Height, 477);
    const platform::TGauge& gauge = form1->Gauge1;
    EXPECT_EQ(gauge.Left, 16);
    EXPECT_EQ(gauge.Top, 448);
    EXPECT_EQ(gauge.Width, 609);
    EXPECT_EQ(gauge.Height, 17);
    EXPECT_EQ(gauge.BackColor, platform::clBlack);
    EXPECT_EQ(gauge.ForeColor, platform::clRed);
    EXPECT_EQ(gauge.Progress(), 0);
}

TEST_F(StartupTest, GaugeRepaintsAtOnceAndClampsItsProgress) {
    Write("data\\all_jpg\\intro.jpg", zel::testing::SolidJpeg(8, 8));
    form1->Show();

    for (int progress : {50, 107, -3}) form1->Gauge1.SetProgress(progress);

    // 107 clamps to 100 and -3 clamps to 0, and each change paints at once; the leading 0 comes
    // from Show's paint.
    EXPECT_EQ(probe->Shown, (std::vector<int>{0, 50, 100, 0}));
}

}  // namespace

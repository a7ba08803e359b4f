/*
 * Checks the star sprites on their own, with no permanent sprites created. During play a star
 * moves left by elapsed milliseconds × 0.02 × its speed. It reappears at exactly x = 800 once it
 * goes below zero. Outside play it neither moves nor gets a picture.
 */
#include "game/screens/tests/screens_fixture.h"

namespace zel::testing {
namespace {

class StarMove : public ScreensTest {
  protected:
    // Y is fixed at 123 so a test can see that a move never changes it.
    zel::TNewSprite& NewStar(double x, int speed) {
        auto* star = Form().DXSpriteEngine.Create<zel::TNewSprite>();
        star->X = x;
        star->Y = 123;
        star->Speed = speed;
        return *star;
    }
};

TEST_F(StarMove, DriftsLeftByElapsedTimeAndSpeedDuringPlay) {
    zel::GameState = zel::gsPlaying;
    auto& star = NewStar(500, 5);
    Frames(1, 10);  // 10 ms x 0.02 x 5
    EXPECT_DOUBLE_EQ(star.X, 499.0);
    // 100 ms × 0.02 × 5 = 10, so 499 becomes 489.
    Frames(1, 100);
    EXPECT_DOUBLE_EQ(star.X, 489.0);
    EXPECT_EQ(star.Y, 123);
    EXPECT_EQ(star.ImageItem, Form().ImageList.Items.Find("Star"));
}

TEST_F(StarMove, BelowZeroComesBackAtExactly800) {
    zel::GameState = zel::gsPlaying;
    auto& star = NewStar(0.5, 9);
    // The wrap sets X to 800 itself, not 800 minus the overshoot.
    Frames(1, 10);  // would reach -1.3
    EXPECT_EQ(star.X, 800);
    auto& on_edge = NewStar(1.0, 5);
    Frames(1, 10);  // reaches 0 exactly, which is not below 0
    EXPECT_DOUBLE_EQ(on_edge.X, 0.0);
}

TEST_F(StarMove, SpeedZeroStandsStill) {
    zel::GameState = zel::gsPlaying;
    auto& star = NewStar(0, 0);
    Frames(50, 40);
    EXPECT_EQ(star.X, 0);
}

TEST_F(StarMove, StandsStillOutsidePlay) {
    auto& star = NewStar(300, 9);
    for (auto state : {zel::gsMenu, zel::gsPauseMenu, zel::gsLevelDone, zel::gsCredits,
                       zel::gsReadScreen, zel::gsInfoScreen, zel::gsRecords}) {
        zel::GameState = state;
        Frames(3, 50);
        EXPECT_EQ(star.X, 300) << "state " << state;
    }
    // Only a move during play gives the star its "Star" picture, so after these states it still
    // has none.
    EXPECT_EQ(star.ImageItem, nullptr);
}

}  // namespace
}  // namespace zel::testing

#include <cmath>

#include "game/screens/tests/screens_fixture.h"

namespace zel::testing {
namespace {

class PanelMove : public ScreensTest {
  protected:
    PanelMove() { CreatePermanentSprites(); }
};

struct SlideCase {
    zel::TGameState state;
    int kind;
    double rest_x;
};

// Every screen panel takes 80 frames for its 400 pixels, stops exactly in
// place and stays there.
TEST_F(PanelMove, SlidesInWithinEightyFramesAndRests) {
    const SlideCase cases[] = {
        {zel::gsMenu, 2, 0},         {zel::gsMenu, 3, 400},        {zel::gsPauseMenu, 4, 400},
        {zel::gsLevelDone, 5, 0},    {zel::gsLevelDone, 6, 400},   {zel::gsCredits, 8, 400},
        {zel::gsReadScreen, 9, 400}, {zel::gsInfoScreen, 11, 400}, {zel::gsRecords, 13, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto& panel = Panel(c.kind);
        const double hidden = panel.X;
        EnterState(c.state, 79);
        EXPECT_EQ(std::abs(panel.X - c.rest_x), 5);
        Frames(1);
        EXPECT_EQ(panel.X, c.rest_x);
        Frames(20);
        EXPECT_EQ(panel.X, c.rest_x);
        EnterState(zel::gsPlaying, 80);  // everything but the HUD panel hides in play
        EXPECT_EQ(panel.X, hidden);
    }
}

TEST_F(PanelMove, CalledBackMidSlideReversesAtOnce) {
    EnterState(zel::gsMenu, 40);
    EXPECT_EQ(Panel(3).X, 600);
    EnterState(zel::gsPlaying);
    EXPECT_EQ(Panel(3).X, 605);
    EXPECT_EQ(Panel(2).X, -205);
}

// Frames do not speed up the slide: a step is taken per frame, not per millisecond.
TEST_F(PanelMove, StepIsPerFrameWhateverItsLength) {
    zel::GameState = zel::gsMenu;
    Frames(1, 1);
    Frames(1, 500);
    EXPECT_EQ(Panel(3).X, 790);
}

TEST_F(PanelMove, HudPanelWaitsBelowTheFieldBeforeTheFirstGame) {
    EnterState(zel::gsMenu, 300);
    EXPECT_EQ(Panel(1).Y, 810);
    EXPECT_EQ(zel::HudY, -1000.0);
}

TEST_F(PanelMove, HudPanelRisesInPlayAndSinksInTheMenus) {
    EnterState(zel::gsPlaying, 1);
    EXPECT_EQ(zel::HudY, 809);
    Frames(288);
    EXPECT_EQ(Panel(1).Y, 521);
    Frames(1);
    EXPECT_EQ(Panel(1).Y, 520);
    Frames(10);
    EXPECT_EQ(zel::HudY, 520);

    EnterState(zel::gsPauseMenu, 279);
    EXPECT_EQ(Panel(1).Y, 799);
    EXPECT_EQ(Panel(4).X, 400);  // the pause menu is in place long before
    Frames(1);
    EXPECT_EQ(zel::HudY, 800);

    EnterState(zel::gsMenu, 50);  // stops at 800, not at its first 810
    EXPECT_EQ(Panel(1).Y, 800);
    EXPECT_EQ(zel::HudY, 800);
}

struct PictureCase {
    zel::TGameState state;
    int kind;
    const char* picture;
};

TEST_F(PanelMove, ShowsItsOwnPictureInItsOwnState) {
    zel::MenuIndex = 3;
    zel::Weapon = 2;
    const PictureCase cases[] = {
        {zel::gsPlaying, 1, "panel2"},  {zel::gsMenu, 2, "q1"},
        {zel::gsMenu, 3, "rm3"},        {zel::gsPauseMenu, 4, "rb3"},
        {zel::gsLevelDone, 5, "lvl1"},  {zel::gsLevelDone, 6, "lvl2"},
        {zel::gsCredits, 8, "au1"},     {zel::gsReadScreen, 9, "read"},
        {zel::gsInfoScreen, 11, "rb5"}, {zel::gsRecords, 13, "rb4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EnterState(c.state);
        EXPECT_EQ(Panel(c.kind).ImageItem, Form().ImageList.Items.Find(c.picture));
    }
}

TEST_F(PanelMove, SlidesOutShowingWhatItShowedLast) {
    zel::MenuIndex = 4;
    EnterState(zel::gsMenu, 80);
    zel::MenuIndex = 1;  // as Escape leaves it
    EnterState(zel::gsPauseMenu, 10);
    EXPECT_EQ(Panel(3).ImageItem, Form().ImageList.Items.Find("rm4"));
    EXPECT_EQ(Panel(4).ImageItem, Form().ImageList.Items.Find("rb1"));
    zel::Weapon = 3;  // chosen outside play: shows from the next frame of play
    Frames(1);
    EXPECT_EQ(Panel(1).ImageItem, Form().ImageList.Items.Find("panel1"));
    EnterState(zel::gsPlaying);
    EXPECT_EQ(Panel(1).ImageItem, Form().ImageList.Items.Find("panel3"));
}

struct ShiftCase {
    zel::TGameState state;
    std::int32_t* shift;
};

TEST_F(PanelMove, ScreenShiftIsMinus100AwayAndCountsUpToZeroInItsState) {
    const ShiftCase cases[] = {{zel::gsCredits, &zel::CreditsShift},
                               {zel::gsReadScreen, &zel::ReadShift},
                               {zel::gsInfoScreen, &zel::InfoShift}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EnterState(zel::gsMenu, 80);
        EXPECT_EQ(*c.shift, -100);
        EnterState(c.state);
        EXPECT_EQ(*c.shift, -395);
        Frames(78);
        EXPECT_EQ(*c.shift, -5);
        Frames(1);
        EXPECT_EQ(*c.shift, 0);
        Frames(10);
        EXPECT_EQ(*c.shift, 0);
    }
}

TEST_F(PanelMove, LevelTextAndRecordsFollowTheirPanelsInEveryState) {
    EnterState(zel::gsLevelDone);
    EXPECT_EQ(zel::LevelTextX, -395.0);
    Frames(79);
    EXPECT_EQ(zel::LevelTextX, 0.0);
    EnterState(zel::gsMenu, 2);
    EXPECT_EQ(zel::LevelTextX, -10.0);

    EXPECT_EQ(zel::RecordsX, 800);
    EnterState(zel::gsRecords, 80);
    EXPECT_EQ(zel::RecordsX, 400);
    EnterState(zel::gsMenu, 3);
    EXPECT_EQ(zel::RecordsX, 415);
}

// The information screens open over the menu: the HUD panel, the title and
// the main menu stop wherever they were and stay there.
TEST_F(PanelMove, HudTitleAndMenuStandStillUnderTheScreens) {
    EnterState(zel::gsPlaying, 100);  // HUD at 710, title and menu hidden
    EnterState(zel::gsMenu, 30);      // HUD 740, title -250, menu 650
    for (auto state : {zel::gsCredits, zel::gsReadScreen, zel::gsInfoScreen, zel::gsRecords}) {
        SCOPED_TRACE(state);
        EnterState(state, 40);
        EXPECT_EQ(Panel(1).Y, 740);
        EXPECT_EQ(Panel(2).X, -250);
        EXPECT_EQ(Panel(3).X, 650);
    }
}

// A game over goes straight from play to the records: the HUD panel stays up
// with its numbers until the next main menu sends it down.
TEST_F(PanelMove, RecordsAfterGameOverKeepTheHudPanelUp) {
    EnterState(zel::gsPlaying, 290);
    EnterState(zel::gsRecords, 80);
    EXPECT_EQ(Panel(1).Y, 520);
    EXPECT_EQ(zel::HudY, 520);
    EXPECT_EQ(Panel(2).X, -400);
    EXPECT_EQ(Panel(3).X, 800);
    EXPECT_EQ(Panel(13).X, 400);
    EnterState(zel::gsMenu);
    EXPECT_EQ(zel::HudY, 521);
}

TEST_F(PanelMove, PanelsWithoutARoleNeverMove) {
    for (auto state : {zel::gsMenu, zel::gsPlaying, zel::gsPauseMenu, zel::gsLevelDone,
                       zel::gsCredits, zel::gsReadScreen, zel::gsInfoScreen, zel::gsRecords}) {
        EnterState(state, 5);
    }
    EXPECT_EQ(Panel(7).Y, 810);
    EXPECT_EQ(Panel(10).X, -400);
    EXPECT_EQ(Panel(12).Y, 810);
    EXPECT_EQ(Panel(7).ImageItem, Form().ImageList.Items.Find("panel1"));
}

}  // namespace
}  // namespace zel::testing

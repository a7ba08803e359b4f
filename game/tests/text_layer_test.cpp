/*
 * Checks the texts the text layer writes in one frame: each test sets the game's globals, draws a
 * frame through the fixture and compares what the recorder caught (font, size, colour, place and
 * text) with the expected outputs, in output order. The cases cover where the HUD numbers stand,
 * when the records table replaces the ammunition, how health is rounded, when the corner markers
 * show, and how record names are cut to what can show.
 */
#include "game/tests/spine_fixture.h"
#include "platform/core/colors.h"

namespace zel::testing {
namespace {

constexpr platform::TColor kWhite = platform::clWhite, kYellow = platform::clYellow;

// The text layer runs as the last drawing step of a frame, so the display is
// initialised and one frame is drawn.
class TextLayerTest : public SpineTest {
  protected:
    TextLayerTest() { form->DXDraw.Initialize(); }

    // Clears the recorder first, so that the result holds only this frame's outputs and nothing
    // from frames drawn earlier by the fixture.
    std::vector<DrawnText> DrawFrame() {
        texts.Texts.clear();
        Frame();
        return texts.Texts;
    }
};

TEST_F(TextLayerTest, PlayShowsTheHudWithAmmunitionAndTheLevel) {
    zel::GameState = zel::gsPlaying;
    zel::GameOptions[zel::FpsOff] = 1;
    zel::HudY = 540.4;  // rounds to 540
    zel::Health = 73.0;
    zel::Points = 1250;
    zel::Ammo[1] = 5;
    zel::Ammo[2] = 0;
    zel::Ammo[3] = -1;
    zel::Level = 4;
    zel::LevelTextX = -12.5;  // rounds to -12

    // In the order DrawTextLayer writes: health, points, the three ammunition counts and the
    // level, with no FPS text since FpsOff is 1. The HUD y is 540 + 37 = 577 and the level x is
    // -12 + 245 = 233. A negative count such as -1 is shown as it is.
    const std::vector<DrawnText> expected = {
        {"Times New Roman", 16, kYellow, 60, 577, "73"},
        {"Times New Roman", 16, kYellow, 170, 577, "1250"},
        {"Times New Roman", 16, kYellow, 480, 577, "5"},
        {"Times New Roman", 16, kYellow, 600, 577, "0"},
        {"Times New Roman", 16, kYellow, 700, 577, "-1"},
        {"Times New Roman", 50, kYellow, 233, 270, "4"},
    };
    EXPECT_EQ(DrawFrame(), expected);
}

TEST_F(TextLayerTest, MenuAndRecordsShowTheTableInPlaceOfTheAmmunition) {
    zel::GameOptions[zel::FpsOff] = 1;
    zel::RecordsX = 30;
    for (int place = 1; place <= 10; ++place) zel::RecordScores[place] = 1000 - place;
    zel::RecordNames[1] = "\xC8\xE3\xEE\xF0\xFC";  // "Игорь" in code page 1251
    zel::RecordNames[10] = "last";

    for (zel::TGameState state : {zel::gsMenu, zel::gsRecords}) {
        zel::GameState = state;
        const std::vector<DrawnText> drawn = DrawFrame();
        // Health and points, then 10 places of name and score, then the level: 2 + 20 + 1 = 23.
        // Place 1 stands at y = 46 * 1 + 10 = 56, with the name at 30 + 100 = 130 and the score at
        // 30 + 250 = 280. Place 10 stands at y = 470. The name stored in code page 1251 reaches
        // the output as UTF-8.
        ASSERT_EQ(drawn.size(), 2u + 20u + 1u) << "state " << state;
        EXPECT_EQ(drawn[2], (DrawnText{"Times New Roman", 18, kYellow, 130, 56, "Игорь"}));
        EXPECT_EQ(drawn[3], (DrawnText{"Times New Roman", 18, kYellow, 280, 56, "999"}));
        EXPECT_EQ(drawn[20], (DrawnText{"Times New Roman", 18, kYellow, 130, 470, "last"}));
        EXPECT_EQ(drawn[21], (DrawnText{"Times New Roman", 18, kYellow, 280, 470, "990"}));
        EXPECT_EQ(drawn.back().size, 50);  // the level number still comes last
    }
}

TEST_F(TextLayerTest, OtherStatesShowAmmunitionAndNoTable) {
    zel::GameOptions[zel::FpsOff] = 1;
    for (zel::TGameState state : {zel::gsPlaying, zel::gsPauseMenu, zel::gsLevelDone,
                                  zel::gsCredits, zel::gsReadScreen, zel::gsInfoScreen}) {
        zel::GameState = state;
        const std::vector<DrawnText> drawn = DrawFrame();
        // Six outputs: health, points, three ammunition counts and the level. No 18-point table
        // text appears.
        EXPECT_EQ(drawn.size(), 6u) << "state " << state;
        for (const DrawnText& t : drawn) EXPECT_NE(t.size, 18) << "state " << state;
    }
}

TEST_F(TextLayerTest, HealthIsRoundedHalfToEven) {
    // Ties go to the even neighbour: 92.5 shows 92 and 97.5 shows 98. -0.5 shows "0", not "-0".
    // The health text is found by its x of 60.
    const std::pair<double, const char*> cases[] = {
        {97.5, "98"}, {92.5, "92"}, {100.5, "100"}, {99.94, "100"},
        {0.5, "0"},   {-0.5, "0"},  {-2.5, "-2"},
    };
    zel::GameState = zel::gsPlaying;
    for (const auto& [health, shown] : cases) {
        zel::Health = health;
        const std::vector<DrawnText> drawn = DrawFrame();
        const auto at_health =
            std::find_if(drawn.begin(), drawn.end(), [](const DrawnText& t) { return t.x == 60; });
        ASSERT_NE(at_health, drawn.end());
        EXPECT_EQ(at_health->text, shown) << health;
    }
}

TEST_F(TextLayerTest, TheCornerShowsTheCheatMarkerAndTheFrameRate) {
    zel::CheatFlag = true;
    std::vector<DrawnText> drawn = DrawFrame();
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], (DrawnText{"Times New Roman", 12, kWhite, 0, 12, "CHEAT!!!!!!!!"}));
    // No second of frames has passed yet.
    EXPECT_EQ(drawn[1], (DrawnText{"Times New Roman", 12, kWhite, 0, 0, "FPS: 0"}));

    zel::CheatFlag = false;
    // The FPS text is written only when GameOptions[FpsOff] is exactly 0, so 1, 2 and -1 all hide
    // it. rfind with position 0 tests whether a text starts with "FPS".
    for (int hidden : {1, 2, -1}) {
        zel::GameOptions[zel::FpsOff] = hidden;
        drawn = DrawFrame();
        for (const DrawnText& t : drawn)
            EXPECT_EQ(t.text.rfind("FPS", 0), std::string::npos) << hidden;
    }
}

TEST_F(TextLayerTest, FrameRateFollowsTheFrameTimerAfterASecond) {
    form->DXTimer.SetEnabled(true);
    // 50 frames of 20 ms fill one second. The frame after that second reports 50.
    for (int i = 0; i < 50; ++i) {
        clock.AdvanceMilliseconds(20);
        form->DXTimer.RunFrame();
    }
    texts.Texts.clear();
    clock.AdvanceMilliseconds(20);
    form->DXTimer.RunFrame();
    EXPECT_EQ(texts.WithText("FPS: 50").size(), 1u);
}

TEST_F(TextLayerTest, HudFollowsThePanelOffThePicture) {
    zel::GameState = zel::gsPlaying;
    // The HUD texts stand at -1000 + 37 = -963, and the level stands at -400 + 245 = -155, both
    // off the picture.
    zel::HudY = -1000.0;  // the panel has not come in yet
    zel::LevelTextX = -400.0;
    for (const DrawnText& t : DrawFrame()) {
        if (t.size == 16) {
            EXPECT_EQ(t.y, -963);
        } else if (t.size == 50) {
            EXPECT_EQ(t.x, -155);
        }
    }
}

// A name is given to the output as the part of it that can show: NUL bytes
// and soft hyphens, which draw nothing, left out (what follows them shows),
// and no more than one character per pixel before the right edge.
TEST_F(TextLayerTest, NamesAreGivenAsTheirPartThatCanShow) {
    struct Case {
        const char* what;
        std::string name;
        std::int32_t records_x;
        std::string shown;
    };
    const std::string long_name(1 << 20, 'W');
    // A name may show at most one character per pixel from name_x = RecordsX + 100 to the right
    // edge at 800. With RecordsX 400 that gives 800 - 500 = 300. With RecordsX -500 it gives 800 +
    // 400 = 1200. With RecordsX 700, name_x is 800, so nothing shows. With RecordsX 0 it gives
    // 700, even after 5000 NULs.
    const Case cases[] = {
        {"NUL first", std::string("\0\xC8\xE3\xEE\xF0\xFC", 6), 0, "Игорь"},
        {"NUL inside", std::string("\xC8\xE3\0\xEE\xF0\xFC", 6), 0, "Игорь"},
        {"soft hyphens", "\xAD\xC8\xE3\xAD", 0, "Иг"},
        {"only NUL", std::string(3, '\0'), 0, ""},
        {"long, panel in", long_name, 400, std::string(300, 'W')},
        {"long, left of the surface", long_name, -500, std::string(1200, 'W')},
        {"past the right edge", "name", 700, ""},
        {"NULs before a long name", std::string(5000, '\0') + long_name, 0, std::string(700, 'W')},
    };
    zel::GameState = zel::gsRecords;
    for (const Case& c : cases) {
        zel::RecordNames[1] = c.name;
        zel::RecordsX = c.records_x;
        const std::vector<DrawnText> drawn = DrawFrame();
        const auto first_name =
            std::find_if(drawn.begin(), drawn.end(), [](const DrawnText& t) { return t.y == 56; });
        ASSERT_NE(first_name, drawn.end()) << c.what;
        EXPECT_EQ(first_name->text, c.shown) << c.what;
    }
}

}  // namespace
}  // namespace zel::testing

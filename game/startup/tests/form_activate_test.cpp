/*
 * Tests the main form's activation at start-up, from the first activation through to later ones.
 * The first activation shows the loading screen, fills the image list step by step while the gauge
 * advances, and checks the required files. It then reads the options to set up the display and
 * place the window, and clicks Button2 once. A failure there shows one box, and the program ends
 * after it. Once zel::Started is 1, an activation only rereads the records, checks their stored
 * sum and switches the timers back on. Each test builds its own StartupGame, either through the
 * StartupTest fixture or as a local.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/global_game_state.h"
#include "game/startup/required_files.h"
#include "game/startup/window_placement.h"
#include "rtl/tests/working_folder.h"
#include "startup_fixture.h"

namespace {

using zel::GameOptions;
using zel::testing::StartupTest;

// Expected text of the single box the records test shows when the stored value does not match the
// sum; the program then ends.
const char* const kHacked =
    "Кто-то взломал очки.Обнулите результаты через Setup и перезапустите игру";

// The gauge as the loading screen shows it over a complete loading.
std::vector<int> FullGaugeRun() {
    // The probe records only changes, so this is the list of distinct values: 0 before any load,
    // then 10, 20 and 30, then steps of 2 up to 96 and steps of 1 up to 100, 41 values in all.
    std::vector<int> shown{0, 10, 20, 30};
    for (int value = 32; value <= 96; value += 2) shown.push_back(value);
    for (int value = 97; value <= 100; ++value) shown.push_back(value);
    return shown;
}

// True only for exactly one box with the error icon; a missing-file message or a second box makes
// it false.
bool StartupStoppedWithErrorBox(const platform::MessageBoxRecorder& boxes) {
    return boxes.Shown.size() == 1 && boxes.Shown[0].Icon == platform::TMsgIcon::Error;
}

TEST_F(StartupTest, CompleteDataFolderLoadsEverythingAndSetsUpTheWindow) {
    WriteCompleteDataFolder();
    zel::SetScreenSizeSource([] { return zel::ScreenSize{1024, 768}; });
    main->DXTimer.SetEnabled(false);
    main->Timer1.SetEnabled(false);

    Activate();

    // The streamed text is evaluated only when the expectation fails, that is when Shown is not
    // empty, so indexing [0] is in range.
    EXPECT_TRUE(boxes.Shown.empty()) << boxes.Shown[0].Text;
    EXPECT_FALSE(app->Terminated());
    EXPECT_EQ(probe->Shown, FullGaugeRun());
    // The test clock's total sleep over the loading must be 50 ms.
    EXPECT_EQ(clock.SleptMicroseconds(), 50'000u);
    // 94 pictures from the folder; "Au1", "bos1".."bos3" and "pula7" are built in.
    for (const std::string& name : zel::testing::ImageItemNames())
        EXPECT_TRUE(main->ImageList.Items.Find(name)->HasPicture()) << name;
    // Started is now 1, so any later activation takes the records-only path tested further down.
    EXPECT_EQ(zel::Started, 1);
    EXPECT_EQ(zel::GameState, zel::gsMenu);
    EXPECT_EQ(zel::HudY, -1000.0);
    EXPECT_TRUE(zel::MusicOn);
    EXPECT_EQ(zel::RecordNames[10], "\xCD\xE8\xEA\xF2\xEE");
    EXPECT_EQ(GameOptions[zel::BitDepth], 16);
    EXPECT_FALSE(form1->Visible());
    EXPECT_TRUE(main->Visible());
    // These match an 800x600 window centred on the 1024x768 screen: (1024 - 800) / 2 = 112 and
    // (768 - 600) / 2 = 84.
    EXPECT_EQ(main->Left(), 112);
    EXPECT_EQ(main->Top(), 84);
    EXPECT_TRUE(main->DXDraw.Initialized());
    EXPECT_FALSE(main->DXDraw.FullScreen());
    EXPECT_EQ(main->DXDraw.BitCount(), 16);
    EXPECT_EQ(button2_clicks, 1);
    EXPECT_TRUE(main->DXTimer.Enabled());
    EXPECT_TRUE(main->Timer1.Enabled());
    EXPECT_TRUE(main->CursorHidden());
}

// Records the main window's caption at every paint of the loading screen.
class CaptionProbe : public platform::TControl {
  public:
    CaptionProbe(platform::TForm& loading_screen, const platform::TForm& main)
        : TControl(loading_screen), main_(main) {}
    // Records main_'s caption at each paint of the loading screen, so a caption set late shows up
    // as an early entry that differs.
    void Paint(SDL_Surface&) override { Captions.push_back(main_.Caption()); }
    std::vector<std::string> Captions;

  private:
    // A reference, so the main form must outlive the probe.
    const platform::TForm& main_;
};

// The first activation puts the application title in the caption at once:
// it reads so through the whole loading and while a start-up box is up.
TEST_F(StartupTest, CaptionIsTheTitleFromTheStartOfTheFirstActivation) {
    WriteCompleteDataFolder();
    Remove("data\\all_jpg\\au1x.jpg");  // one message, and the loading goes on
    CaptionProbe loading(*form1, *main);
    std::vector<std::string> under_box;
    // Runs while the missing-file box is up, capturing the caption the user sees under it.
    boxes.OnPresent = [&](const platform::MessageBoxContent&) {
        under_box.push_back(main->Caption());
    };

    app->RunPass(false);  // the event loop delivers the first activation

    EXPECT_EQ(under_box, std::vector<std::string>{app->Title()});
    EXPECT_FALSE(loading.Captions.empty());
    // Compares against a vector of the same length filled with the title, so every recorded paint
    // must have shown the title.
    EXPECT_EQ(loading.Captions, std::vector<std::string>(loading.Captions.size(), app->Title()));
    EXPECT_EQ(probe->Shown.back(), 100);
    EXPECT_EQ(main->Caption(), app->Title());
}

struct DisplayCase {
    int bit_depth;
    // Only 1 means full screen; 2 and -1 both give a window, as the cases show.
    int full_screen;
    bool expect_full_screen;
    const char* error;  // nullptr: the display comes up
};

TEST(StartupDisplay, FollowsTheOptions) {
    // The screen is 800x600 in every case, so a centred window lands at Left 0. Depth 15 is
    // refused by the options check. Depth 8 is accepted but fails when full screen changes the
    // mode.
    const DisplayCase cases[] = {
        {16, 0, false, nullptr},
        {24, 0, false, nullptr},  // accepted, and a window ignores it
        {32, 2, false, nullptr},
        {16, -1, false, nullptr},
        {32, 1, true, nullptr},
        {15, 0, false, "It should be either of 8 or 16 or 24 or 32."},
        {8, 1, false, "Display mode cannot be changed (800x600 8bit)."},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE("BitDepth " + std::to_string(c.bit_depth) + ", FullScreen " +
                     std::to_string(c.full_screen));
        // A fresh game per case gives each case its own scratch folder and forms, so no state
        // leaks from one case to the next.
        zel::testing::StartupGame game;
        game.WriteCompleteDataFolder();
        game.Write("data\\all_zel\\opt.zel", zel::testing::Options(c.bit_depth, c.full_screen));
        zel::SetScreenSizeSource([] { return zel::ScreenSize{800, 600}; });

        game.Activate();

        EXPECT_EQ(game.main->DXDraw.FullScreen(), c.expect_full_screen);
        // Full screen places no window, and a refused depth stops before it.
        EXPECT_EQ(game.main->Left(), c.full_screen == 1 || c.error ? -1000 : 0);
        if (c.error) {
            ASSERT_TRUE(StartupStoppedWithErrorBox(game.boxes));
            EXPECT_EQ(game.boxes.Shown[0].Text, c.error);
            EXPECT_FALSE(game.main->DXDraw.Initialized());
            EXPECT_EQ(game.button2_clicks, 0);
            // Nothing of the game is in sight: the program ends.
            EXPECT_TRUE(game.app->Terminated());
        } else {
            EXPECT_TRUE(game.boxes.Shown.empty());
            EXPECT_TRUE(game.main->DXDraw.Initialized());
            EXPECT_EQ(game.main->DXDraw.BitCount(), c.bit_depth);
            EXPECT_EQ(game.button2_clicks, 1);
            EXPECT_FALSE(game.app->Terminated());
        }
    }
}

TEST_F(StartupTest, WithoutTheGamesFilesOnlyTheFirstMessageWaits) {
    Write("data\\all_jpg\\intro.jpg", zel::testing::SolidJpeg(8, 8));
    // Checked while the box is shown: the program must still be running then, and it ends only
    // after the box is dismissed.
    boxes.OnPresent = [this](const platform::MessageBoxContent&) {
        EXPECT_FALSE(app->Terminated());
    };

    Activate();

    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{zel::MissingFileMessage("data\\all_bmp\\player1.bmp")}));
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(button2_clicks, 0);
    // Started is set even though the loading never began.
    EXPECT_EQ(zel::Started, 1);
}

TEST_F(StartupTest, OnlyTheCreditsFileMissingStillLoadsEverythingThenEnds) {
    WriteCompleteDataFolder();
    Remove("data\\all_jpg\\au1x.jpg");

    Activate();

    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{zel::MissingFileMessage("data\\all_jpg\\au1x.jpg")}));
    // au1x.jpg is the credits picture, so its absence does not stop the loading: the gauge still
    // reaches 100 and the display comes up, and only then does the program end.
    EXPECT_EQ(probe->Shown.back(), 100);
    EXPECT_TRUE(main->DXDraw.Initialized());
    EXPECT_EQ(button2_clicks, 1);
    EXPECT_TRUE(app->Terminated());
}

TEST_F(StartupTest, AFolderInPlaceOfARequiredFileCountsAsMissing) {
    WriteCompleteDataFolder();
    Remove("data\\all_bmp\\star.bmp");
    // A directory under the same name makes the path exist but not as a regular file.
    std::filesystem::create_directory("data/all_bmp/star.bmp");

    Activate();

    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{zel::MissingFileMessage("data\\all_bmp\\star.bmp")}));
    EXPECT_EQ(probe->Shown.back(), 88);  // stopped at the star's load
    EXPECT_TRUE(app->Terminated());
}

struct StopCase {
    const char* name;
    // A plain function pointer, so each case uses a captureless lambda that calls StartupGame's
    // static Write or Remove.
    void (*spoil)();
    int gauge;            // the last value the gauge showed
    const char* message;  // the error box's text, or nullptr for any
};

// Failures of the loading that the game does not test for itself: the
// platform's error box, the loading screen frozen where it stopped, the main
// window out of sight, and then the program ends.
TEST(StartupStop, AnErrorThatStopsTheLoadingEndsTheProgramAfterItsBox) {
    const StopCase cases[] = {
        {"bonus picture missing",
         [] { zel::testing::StartupGame::Remove("data\\all_bmp\\bon11.bmp"); }, 0, nullptr},
        {"ufo picture missing",
         [] { zel::testing::StartupGame::Remove("data\\all_bmp\\x\\ufo2.bmp"); }, 10, nullptr},
        {"bitmap that cannot be decoded",
         [] { zel::testing::StartupGame::Write("data\\all_bmp\\player1.bmp", "BM not a bitmap"); },
         0, nullptr},
        {"JPEG that cannot be decoded",
         [] { zel::testing::StartupGame::Write("data\\all_jpg\\rm1x.jpg", "\xFF\xD8 broken"); }, 30,
         nullptr},
        {"music that cannot be played",
         [] { zel::testing::StartupGame::Write("data\\all_mp3\\music.mp3", "not music"); }, 100,
         nullptr},
        {"options file missing",
         [] { zel::testing::StartupGame::Remove("data\\all_zel\\opt.zel"); }, 100,
         "File not found."},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        zel::testing::StartupGame game;
        game.WriteCompleteDataFolder();
        // Must run after the game is constructed and the folder written, so the change lands in
        // this game's scratch folder and replaces the complete file.
        c.spoil();

        game.Activate();

        ASSERT_TRUE(StartupStoppedWithErrorBox(game.boxes));
        if (c.message) {
            EXPECT_EQ(game.boxes.Shown[0].Text, c.message);
        }
        // For example, a missing bon11.bmp stops the loading before the gauge moves off 0, while a
        // broken rm1x.jpg stops it at 30.
        EXPECT_EQ(game.probe->Shown.back(), c.gauge);
        EXPECT_TRUE(game.form1->Visible());
        EXPECT_EQ(game.main->Left(), -1000);
        EXPECT_EQ(game.main->Top(), -1000);
        EXPECT_FALSE(game.main->DXDraw.Initialized());
        EXPECT_EQ(game.button2_clicks, 0);
        EXPECT_TRUE(game.app->Terminated());
    }
}

TEST(StartupIntro, ALoadingPictureThatCannotBeLoadedEndsTheProgramBeforeTheFileTests) {
    const struct {
        const char* name;
        bool data_folder;
    } cases[] = {{"intro picture broken", true}, {"no data folder at all", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zel::testing::StartupGame game;
        if (c.data_folder) {
            game.WriteCompleteDataFolder();
            game.Write("data\\all_jpg\\intro.jpg", "not a picture");
        }

        game.Activate();

        ASSERT_TRUE(StartupStoppedWithErrorBox(game.boxes));
        EXPECT_EQ(zel::Started, 1);
        EXPECT_EQ(game.probe->Shown, std::vector<int>{});  // never painted
        EXPECT_TRUE(game.app->Terminated());
    }
}

std::string WithoutLastLine(const std::string& text) {
    // The search starts at size - 3, past a trailing CRLF, so it finds the CRLF before the last
    // line and keeps that CRLF: "a\r\nb\r\n" becomes "a\r\n". The text must end in CRLF and hold
    // at least two lines.
    return text.substr(0, text.rfind("\r\n", text.size() - 3) + 2);
}

struct RecordsCase {
    const char* name;
    std::string records;
    bool hacked;
};

// The records test as every activation after the first runs it.
TEST(RecordsTest, ComparesTheStoredValueWithTheWrappingSum) {
    // The sums wrap in 32 bits: 2147483647 + 2147483647 + 2 wraps to 0, so a stored 0 passes,
    // while 2147483647 + 1 wraps to -2147483648, so a stored 2147483647 fails. A file cut to 20
    // lines passes only when its scores sum to 0.
    const RecordsCase cases[] = {
        {"reset table", rtl::testing::ResetRecordsBytes(), false},
        {"matching sum",
         zel::testing::RecordsWithScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 0}, 4500),
         false},
        {"one score changed",
         zel::testing::RecordsWithScores({950, 800, 700, 600, 500, 400, 300, 200, 100, 0}, 4500),
         true},
        {"wrapped negative sum",
         zel::testing::RecordsWithScores({2147483647, 2147483647, 2, 0, 0, 0, 0, 0, 0, 0}, 0),
         false},
        {"true sum where the wrapped one belongs",
         zel::testing::RecordsWithScores({2147483647, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 2147483647),
         true},
        {"20 lines summing to 0",
         WithoutLastLine(zel::testing::RecordsWithScores({5, -5, 0, 0, 0, 0, 0, 0, 0, 0}, 0)),
         false},
        {"20 lines summing to 10",
         WithoutLastLine(zel::testing::RecordsWithScores({10, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10)),
         true},
    };
    for (const RecordsCase& c : cases) {
        SCOPED_TRACE(c.name);
        zel::testing::StartupGame game;
        game.Write("data\\all_zel\\res.zel", c.records);
        // Marks the start-up as done, so this activation runs only the records test, with no
        // loading screen.
        zel::Started = 1;

        game.Activate();

        if (c.hacked) {
            EXPECT_EQ(game.BoxTexts(), std::vector<std::string>{kHacked});
        } else {
            EXPECT_TRUE(game.boxes.Shown.empty());
        }
        EXPECT_EQ(game.app->Terminated(), c.hacked);
        EXPECT_EQ(game.probe->Shown, std::vector<int>{});  // no loading screen
    }
}

TEST_F(StartupTest, RecordsTestNamesTheRecordsInMemory) {
    Write("data\\all_zel\\res.zel",
          zel::testing::RecordsWithScores({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 45));
    zel::Started = 1;

    Activate();

    // The records are held one-based: entries 1 to 10 take the file's names and scores in order.
    EXPECT_EQ(zel::RecordNames[1], "name1");
    EXPECT_EQ(zel::RecordScores[1], 9);
    EXPECT_EQ(zel::RecordNames[10], "name10");
    EXPECT_EQ(zel::RecordScores[10], 0);
}

TEST_F(StartupTest, ALaterActivationRereadsTheRecordsWithoutLoadingAgain) {
    WriteCompleteDataFolder();
    Activate();
    ASSERT_TRUE(boxes.Shown.empty());
    const std::vector<int> gauge_run = probe->Shown;
    // As before the result dialog: the frame timer stopped, a new result stored.
    main->DXTimer.SetEnabled(false);
    Write("data\\all_zel\\res.zel",
          zel::testing::RecordsWithScores({700, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 700));
    Remove("data\\all_bmp\\player1.bmp");  // a second loading would notice

    Activate();

    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_EQ(zel::RecordScores[1], 700);
    EXPECT_TRUE(main->DXTimer.Enabled());
    // An unchanged gauge list shows that no second loading ran.
    EXPECT_EQ(probe->Shown, gauge_run);
    EXPECT_FALSE(form1->Visible());
    EXPECT_TRUE(main->DXDraw.Initialized());
    EXPECT_EQ(button2_clicks, 1);
    EXPECT_FALSE(app->Terminated());
}

TEST_F(StartupTest, RecordsFileMissingAtALaterActivationSkipsTheTestAndGoesOn) {
    Write("data\\all_zel\\opt.zel", zel::testing::Options(16, 0));  // the folder stays
    zel::Started = 1;
    zel::RecordScores[1] = 123;

    Activate();

    ASSERT_TRUE(StartupStoppedWithErrorBox(boxes));
    EXPECT_EQ(boxes.Shown[0].Text, "File not found.");
    // The failed read leaves the scores already in memory as they were.
    EXPECT_EQ(zel::RecordScores[1], 123);
    EXPECT_FALSE(app->Terminated());
}

}  // namespace

// The start-up with a FIFO, a device or a folder in place of a picture that
// the required-file test leaves out, of the loading picture or of the music:
// it reaches the outcome of a file that cannot be opened, and never waits.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/startup/required_files.h"
#include "rtl/tests/child_process.h"
#include "rtl/tests/non_regular_files.h"
#include "startup_game.h"

namespace {

using rtl::testing::NonRegularFile;
using zel::testing::StartupGame;

struct Place {
    const char* name;
    const char* literal;
    const char* outcome;
};

void PrintTo(const Place& place, std::ostream* os) {
    *os << place.name;
}

// The boxes shown, one a line, then where the loading stopped.
std::string OutcomeOf(const StartupGame& game) {
    std::string outcome;
    for (const auto& box : game.boxes.Shown)
        outcome +=
            (box.Icon == platform::TMsgIcon::Error ? "error box: " : "message: ") + box.Text + "\n";
    outcome += game.probe->Shown.empty() ? std::string("gauge never shown")
                                         : "gauge at " + std::to_string(game.probe->Shown.back());
    if (game.form1->Visible()) outcome += ", loading screen up";
    if (game.main->Left() == -1000 && game.main->Top() == -1000)
        outcome += ", main window out of sight";
    if (!game.main->DXDraw.Initialized()) outcome += ", no display";
    if (game.app->Terminated()) outcome += ", ends";
    return outcome;
}

const Place kPlaces[] = {
    {"BonusPicture", "data\\all_bmp\\bon11.bmp",
     "error box: Cannot open file \"data\\all_bmp\\bon11.bmp\". Permission denied.\n"
     "gauge at 0, loading screen up, main window out of sight, no display, ends"},
    {"UfoPicture", "data\\all_bmp\\x\\ufo1.bmp",
     "error box: Cannot open file \"data\\all_bmp\\x\\ufo1.bmp\". Permission denied.\n"
     "gauge at 0, loading screen up, main window out of sight, no display, ends"},
    {"PanelPicture", "data\\all_bmp\\x\\panel1.bmp",
     "error box: Cannot open file \"data\\all_bmp\\x\\panel1.bmp\". Permission denied.\n"
     "gauge at 90, loading screen up, main window out of sight, no display, ends"},
    {"LoadingPicture", "data\\all_jpg\\intro.jpg",
     "error box: Cannot open file \"data\\all_jpg\\intro.jpg\". Permission denied.\n"
     "gauge never shown, loading screen up, main window out of sight, no display, ends"},
    {"Music", "data\\all_mp3\\music.mp3", nullptr},
};

class NotAFileAtStartup : public ::testing::TestWithParam<std::tuple<Place, NonRegularFile>> {};

TEST_P(NotAFileAtStartup, StopsTheLoadingWithoutWaiting) {
    const auto& [place, kind] = GetParam();
    const auto outcome = rtl::testing::RunInChild(
        [&place = place, kind = kind] {
            StartupGame game;
            game.WriteCompleteDataFolder();
            game.Remove(place.literal);
            if (!rtl::testing::MakeNonRegularFile(kind, StartupGame::Place(place.literal)))
                return std::string("cannot make it");
            game.Activate();
            return OutcomeOf(game);
        },
        std::chrono::seconds(30));
    ASSERT_TRUE(outcome.finished) << "the start-up waited";
    // The music is a required file: one that is not a regular file counts as
    // missing, and the loading stops when the music's turn comes.
    const std::string expected =
        place.outcome ? place.outcome
                      : "message: " + zel::MissingFileMessage("data\\all_mp3\\music.mp3") +
                            "\ngauge at 100, loading screen up, main window out of sight, no "
                            "display, ends";
    EXPECT_EQ(outcome.result, expected);
}

INSTANTIATE_TEST_SUITE_P(PlacesAndKinds, NotAFileAtStartup,
                         ::testing::Combine(::testing::ValuesIn(kPlaces),
                                            ::testing::Values(NonRegularFile::Fifo,
                                                              NonRegularFile::LinkToDevZero,
                                                              NonRegularFile::Folder)));

}  // namespace

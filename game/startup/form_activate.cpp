// The main form's activation: the whole start-up at the first one (loading
// screen, required files, records, pictures with the gauge, music, options,
// display set-up, permanent sprites), and the records test at every one.

#include <exception>
#include <string_view>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/records/records_reading.h"
#include "game/startup/loading_screen.h"
#include "game/startup/options_reading.h"
#include "game/startup/picture_loading.h"
#include "game/startup/required_files.h"
#include "game/startup/window_placement.h"
#include "rtl/dos_path.h"

namespace zel {
namespace {

constexpr const char* kRecordsHackedMessage =
    "Кто-то взломал очки.Обнулите результаты через Setup и перезапустите игру";

// Its message, then the close request; from the first request on the
// application is terminating and later messages return at once, so the
// player reads only the first one.
void ReportIfMissing(TMainForm& form, std::string_view path) {
    if (rtl::FileExists(path)) return;
    form.Application().ShowMessage(MissingFileMessage(path));
    form.Close();
}

void ShowLoadingScreen(TMainForm& form) {
    GameState = gsMenu;
    HudY = -1000.0;
    // The main window stays shown, out of sight, until the display is set up.
    form.SetLeft(-1000);
    form.SetTop(-1000);
    Form1->Show();
    Form1->Repaint();
    form.Application().GetClock().SleepMicroseconds(50'000);
}

// Every file is tested, whatever is missing; the loading goes on after it
// and stops at the first step that needs a missing file.
void TestRequiredFiles(TMainForm& form) {
    for (const std::string& path : RequiredFiles()) ReportIfMissing(form, path);
    ReportIfMissing(form, kMusicFileToTest);
    ReportIfMissing(form, kRecordsFile);
}

void SetUpDisplay(TMainForm& form) {
    Form1->Close();
    form.Show();
    form.DXDraw.Finalize();
    form.DXDraw.SetBitCount(GameOptions[BitDepth]);
    if (GameOptions[FullScreen] == 1) {
        form.DXDraw.Options.insert(platform::doFullScreen);
    } else {
        const WindowPosition place = WindowPlacement(PrimaryScreenSize());
        form.SetLeft(place.left);
        form.SetTop(place.top);
    }
    form.DXDraw.Initialize();
}

void LoadGame(TMainForm& form) {
    ShowLoadingScreen(form);
    TestRequiredFiles(form);
    ReadRecords();
    LoadPictures(form.ImageList, Form1->Gauge1, [&form] {
        MusicOn = true;
        form.Mp1.Open();
    });
    ReadOptions();
    SetUpDisplay(form);
    form.Button2.Click();
}

// Runs the loading once per run; false when it stopped on an error. Such an
// error leaves either the frozen loading screen or a main window out of
// sight, and neither has a close button, so after the error box the program
// ends instead of running on with nothing the player can use.
bool RunFirstActivation(TMainForm& form) {
    Started = 1;
    try {
        LoadGame(form);
        return true;
    } catch (const std::exception& error) {
        form.Application().ShowException(error);
        form.Close();
        return false;
    }
}

void TestRecords(TMainForm& form) {
    if (ReadAndCheckRecords()) return;
    form.Application().ShowMessage(kRecordsHackedMessage);
    form.Close();
}

}  // namespace

void TMainForm::FormActivate(platform::TObject*) {
    DXTimer.SetEnabled(true);
    DXDraw.SetCursorHidden(true);
    Timer1.SetEnabled(true);
    if (Started == 0 && !RunFirstActivation(*this)) return;
    TestRecords(*this);
}

}  // namespace zel

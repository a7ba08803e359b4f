// The first activation of the main form, from the loading screen to the
// display set-up: 77 + 2 file tests, the records, 94 picture decodes, the
// music opened, the options. It must stay a glimpse for the player.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/global_game_state.h"
#include "game/startup/tests/startup_game.h"
#include "rtl/dos_path.h"
#include "rtl/tests/working_folder.h"

namespace {

namespace fs = std::filesystem;

// Sizes of a full data folder: half-playfield screen pictures, sprite-sized
// bitmaps.
void WriteFullSizeDataFolder() {
    using zel::testing::StartupGame;
    // Every required .jpg gets a 400×600 JPEG and every other file a 64×48 bitmap, so the decode
    // work matches a full-size folder.
    const zel::testing::Bytes screen = zel::testing::SolidJpeg(400, 600, true);
    const zel::testing::Bytes sprite = zel::testing::Bmp(64, 48);
    for (const std::string& path : zel::RequiredFiles())
        StartupGame::Write(path, path.ends_with(".jpg") ? screen : sprite);
    // Pictures the start does not check for still load and cost decode time, so they are written
    // too.
    for (const std::string& path : zel::testing::UntestedPictureFiles())
        StartupGame::Write(path, sprite);
    // The intro picture has its own size, unlike the other screens.
    StartupGame::Write("data\\all_jpg\\intro.jpg", zel::testing::SolidJpeg(637, 477, true));
    StartupGame::Write("data\\all_mp3\\music.mp3", zel::testing::SilentMp3());
    // The start needs the records and options files, and neither is among the checked files.
    StartupGame::Write("data\\all_zel\\res.zel", rtl::testing::ResetRecordsBytes());
    StartupGame::Write("data\\all_zel\\opt.zel", zel::testing::Options(32, 0));
}

// Both files must exist in the game folder before its data is used; otherwise generated data
// stands in.
bool GeneratedDataFolderExists() {
    return fs::is_regular_file(fs::path(ZEL_GAME_DIR) / "data" / "all_bmp" / "player1.bmp") &&
           fs::is_regular_file(fs::path(ZEL_GAME_DIR) / "data" / "all_jpg" / "intro.jpg");
}

void BM_FirstActivation(benchmark::State& state) {
    // The dummy drivers let the start run with no window or sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool real = GeneratedDataFolderExists();
    state.SetLabel(real ? "game folder's data" : "generated full-size data");
    for (auto _ : state) {
        // Building the game and writing its data happen outside the timing, so each iteration
        // measures only Activate on a fresh folder.
        state.PauseTiming();
        auto game = std::make_unique<zel::testing::StartupGame>();
        if (real) {
            fs::copy(fs::path(ZEL_GAME_DIR) / "data", "data", fs::copy_options::recursive);
            // A game folder may lack its records and options, so reset ones are written in their
            // place.
            if (!rtl::FileExists("data\\all_zel\\res.zel"))
                zel::testing::StartupGame::Write("data\\all_zel\\res.zel",
                                                 rtl::testing::ResetRecordsBytes());
            if (!rtl::FileExists("data\\all_zel\\opt.zel"))
                zel::testing::StartupGame::Write("data\\all_zel\\opt.zel",
                                                 zel::testing::Options(32, 0));
        } else {
            WriteFullSizeDataFolder();
        }
        state.ResumeTiming();

        game->Activate();

        state.PauseTiming();
        // A shown message box means loading failed, and throwing stops the run instead of
        // reporting the time of a failed start.
        if (!game->boxes.Shown.empty())
            throw std::runtime_error("loading failed: " + game->boxes.Shown[0].Text);
        // Tearing the game down is also left out of the timing.
        game.reset();
        state.ResumeTiming();
    }
}
// Fifteen starts per repetition, three repetitions, and only their aggregates are reported.
BENCHMARK(BM_FirstActivation)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

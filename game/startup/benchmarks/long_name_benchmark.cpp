// A records file whose first name is very long (made by hand or by a broken
// copy): how long the start takes until the main menu's first frame is
// drawn, what one frame of the records screen costs, and the peak memory of
// the whole run. The name is Cyrillic text, the costliest kind to show
// (two bytes a letter in UTF-8).
//
// Run one size at a time (--benchmark_filter=BM_StartToMenu/1048576/) for the
// peak memory of that size alone; the pictures are tiny, so the start itself
// costs next to nothing and the name's share stands out. The frames are
// drawn on SDL's dummy display, which has no refresh to wait for.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/global_game_state.h"
#include "game/startup/tests/startup_game.h"
#include "rtl/tests/working_folder.h"

namespace {

// A figure of /proc/self/status in MB ("VmHWM:" the peak, "VmRSS:" now).
double StatusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::size_t length = std::strlen(field);
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, length, field) == 0)
            return std::strtod(line.c_str() + length, nullptr) / 1024.0;
    return 0.0;
}

// Lets the peak start again from what the process holds now.
void ResetPeakResidentMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Ten places, the first named with `name_bytes` bytes of Cyrillic words, the
// rest as after a reset; the name is written piece by piece, so the benchmark
// itself holds none of it.
void WriteRecordsWithLongFirstName(std::size_t name_bytes) {
    std::ofstream records(zel::testing::StartupGame::Place("data\\all_zel\\res.zel"),
                          std::ios::binary | std::ios::trunc);
    std::string piece;
    while (piece.size() < 64 * 1024)
        piece += "\xC8\xE3\xF0\xEE\xEA ";  // "Игрок " in code page 1251
    for (std::size_t written = 0; written < name_bytes; written += piece.size())
        records.write(piece.data(),
                      static_cast<std::streamsize>(std::min(piece.size(), name_bytes - written)));
    const std::string reset = rtl::testing::ResetRecordsBytes();
    records << reset.substr(reset.find("\r\n"));
}

std::unique_ptr<zel::testing::StartupGame> GameWithLongName(std::size_t name_bytes) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto game = std::make_unique<zel::testing::StartupGame>();
    zel::testing::StartupGame::WriteCompleteDataFolder();
    WriteRecordsWithLongFirstName(name_bytes);
    return game;
}

void DrawFrame(zel::testing::StartupGame& game) {
    game.main->DXTimerTimer(game.main.get(), 16);
}

void ThrowIfAnythingWasShown(const zel::testing::StartupGame& game) {
    if (!game.boxes.Shown.empty())
        throw std::runtime_error("the start failed: " + game.boxes.Shown[0].Text);
}

// From the first activation to the main menu's first frame, records table included.
void BM_StartToMenu(benchmark::State& state) {
    const auto name_bytes = static_cast<std::size_t>(state.range(0));
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = GameWithLongName(name_bytes);
        ResetPeakResidentMemory();
        state.ResumeTiming();

        game->Activate();
        DrawFrame(*game);

        state.PauseTiming();
        peak = std::max(peak, StatusMegabytes("VmHWM:"));
        ThrowIfAnythingWasShown(*game);
        game.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
    state.counters["file_MB"] = static_cast<double>(name_bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_StartToMenu)
    ->Arg(5)
    ->Arg(1 << 20)
    ->Arg(100 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One frame of the records screen with the table standing fully in.
void BM_RecordsScreenFrame(benchmark::State& state) {
    auto game = GameWithLongName(static_cast<std::size_t>(state.range(0)));
    game->Activate();
    ThrowIfAnythingWasShown(*game);
    zel::GameState = zel::gsRecords;
    zel::RecordsX = 400;
    DrawFrame(*game);
    for (auto _ : state) DrawFrame(*game);
    ThrowIfAnythingWasShown(*game);
    state.counters["resident_MB"] = StatusMegabytes("VmRSS:");
    state.counters["file_MB"] = static_cast<double>(state.range(0)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_RecordsScreenFrame)
    ->Arg(5)
    ->Arg(1 << 20)
    ->Arg(100 << 20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

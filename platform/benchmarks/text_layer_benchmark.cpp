// The text part of a frame: the dozen-odd outputs the game's text layer makes
// each frame onto the 800 x 600 back surface (menu state: records table).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/colors.h"
#include "platform/core/sdl_handles.h"
#include "platform/display/text_canvas.h"

namespace {

// Draws the menu state's text outputs onto an 800 x 600 back surface of 32 bits per pixel, without
// any display, so that the figure is the canvas's own work.
void BM_FrameTextLayer(benchmark::State& state) {
    platform::SurfacePtr back(
        SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888));
    platform::TCanvas canvas;
    canvas.SetTarget(back.get());
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        canvas.Font = {"Times New Roman", 12, platform::clWhite};
        // The FPS text and the points change with the frame number, so successive iterations do
        // not write the same strings.
        canvas.TextOut(0, 0, "FPS: " + std::to_string(60 + frame % 3));
        canvas.Font = {"Times New Roman", 16, platform::clYellow};
        canvas.TextOut(60, 37, std::to_string(100));
        canvas.TextOut(170, 37, std::to_string(frame % 500 * 10));
        canvas.Font = {"Times New Roman", 18, platform::clYellow};
        for (int i = 1; i <= 10; ++i) {
            canvas.TextOut(100, 46 * i + 10, "Никто");
            canvas.TextOut(250, 46 * i + 10, std::to_string(1000 - i * 100));
        }
        canvas.Font = {"Times New Roman", 50, platform::clYellow};
        canvas.TextOut(245, 270, std::to_string(1 + frame % 9));
        // Ends drawing for the frame, as the display does before it presents, so this cost falls
        // inside each iteration.
        canvas.Release();
        // Keeps the drawn pixels in use, so that the drawing cannot be optimised away.
        benchmark::DoNotOptimize(back->pixels);
    }
}
BENCHMARK(BM_FrameTextLayer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

// A look at the display on a real X server: the main window borderless at a
// position that puts it partly off screen, a few rectangles, texts, and a
// second of flips to see the frame pacing. Not part of the test run, since it
// needs a display: run it under xvfb-run and take a screenshot meanwhile.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/controls/dx_draw.h"
#include "platform/core/colors.h"
#include "platform/forms/application.h"
#include "platform/forms/dx_timer.h"
#include "platform/forms/form.h"

int main(int argc, char** argv) {
    const int left = argc > 2 ? std::atoi(argv[1]) : 300;
    const int top = argc > 2 ? std::atoi(argv[2]) : 250;
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 3;
    const bool full_screen = argc > 4 && std::string(argv[4]) == "full";
    platform::TApplication app;
    platform::TForm main(app, 803, 572);
    platform::TDXDraw draw(main);
    platform::TDXTimer frames(app);
    main.SetCaption(app.Title());
    main.SetLeft(left);
    main.SetTop(top);
    main.Show();
    if (full_screen) {
        draw.Options.insert(platform::doFullScreen);
        draw.SetBitCount(16);
    }
    draw.Initialize();
    draw.SetCursorHidden(true);

    Uint64 started = 0;
    int count = 0;
    frames.OnTimer = [&](platform::TObject*, int lag) {
        if (!draw.CanDraw()) return;
        if (count == 0) started = SDL_GetTicks64();
        draw.Fill(platform::clBlack);
        SDL_Surface* s = draw.Surface();
        const SDL_Rect rects[] = {
            {0, 0, 100, 100}, {700, 0, 100, 100}, {0, 500, 100, 100}, {700, 500, 100, 100}};
        const platform::TColor colors[] = {platform::clRed, 0x00FF00, platform::clBlue,
                                           platform::clWhite};
        for (int i = 0; i < 4; ++i) SDL_FillRect(s, &rects[i], platform::MapColor(*s, colors[i]));
        SDL_Rect moving{(count * 5) % 800, 280, 40, 40};
        SDL_FillRect(s, &moving, platform::MapColor(*s, platform::clYellow));
        auto& canvas = draw.Canvas();
        canvas.Font = {"Times New Roman", 12, platform::clWhite};
        canvas.TextOut(0, 0, "FPS: " + std::to_string(frames.FrameRate()));
        canvas.Font = {"Times New Roman", 16, platform::clYellow};
        canvas.TextOut(60, 37, "100");
        canvas.TextOut(170, 37, "lag " + std::to_string(lag));
        canvas.Font = {"Times New Roman", 18, platform::clYellow};
        canvas.TextOut(200, 150, "Никто 0");
        canvas.Font = {"Times New Roman", 50, platform::clYellow};
        canvas.TextOut(245, 270, "9");
        canvas.Release();
        draw.Flip();
        ++count;
        if (SDL_GetTicks64() - started >= static_cast<Uint64>(seconds) * 1000) {
            std::printf("%d frames in %llu ms, frame rate shown %d\n", count,
                        static_cast<unsigned long long>(SDL_GetTicks64() - started),
                        frames.FrameRate());
            main.Close();
        }
    };
    app.Run();
    return 0;
}

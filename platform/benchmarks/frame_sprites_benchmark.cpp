// One frame of a level-9 wave as the platform runs it: the move pass with
// the collision walks of play, the purge, the list of what is drawn, the
// clear and the draw by Z from that list onto an 800 x 600 surface in the
// display's format, with the menus in view (BM_FrameSprites); and a frame of
// play, whose picture changes every time, whole as the game runs it on the
// display of a form, with the text layer's outputs over it and the Flip that
// presents it (BM_Frame), on SDL's dummy video driver so that the figure is
// the game's own work and not an X server's.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls/dx_draw.h"
#include "platform/core/clock.h"
#include "platform/core/colors.h"
#include "platform/display/text_canvas.h"
#include "platform/forms/form.h"
#include "platform/forms/tests/headless_application.h"
#include "platform/pictures/image_list.h"
#include "platform/sprites/image_sprite.h"
#include "platform/sprites/sprite_engine.h"

namespace {

using platform::SurfacePtr;
using platform::TDrawnPicture;
using platform::TDXImageList;
using platform::TDXSpriteEngine;
using platform::TImageSprite;

// A picture as a bitmap decodes: 24-bit, a white ellipse on the black key.
SurfacePtr Blob(int w, int h) {
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24)};
    if (!s) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(s.get(), nullptr, 0);
    for (int y = 0; y < h; ++y) {
        const double dy = (y + 0.5 - h / 2.0) / (h / 2.0);
        const int half = static_cast<int>(w / 2.0 * std::sqrt(std::max(0.0, 1 - dy * dy)));
        SDL_Rect row{w / 2 - half, y, 2 * half, 1};
        SDL_FillRect(s.get(), &row, SDL_MapRGB(s->format, 200, 180, 90));
    }
    return s;
}

void FillList(TDXImageList& list) {
    list.Items.Add("Star").SetPicture(Blob(3, 3));
    list.Items.Add("Q1", false).SetPicture(Blob(400, 600));
    list.Items.Add("rb1", false).SetPicture(Blob(400, 600));
    list.Items.Add("Player2").SetPicture(Blob(90, 60));
    list.Items.Add("bon11").SetPicture(Blob(40, 40));
    for (int frame = 1; frame <= 3; ++frame)
        list.Items.Add("Ufo" + std::to_string(frame)).SetPicture(Blob(90, 60));
    list.Items.Add("Pula1").SetPicture(Blob(30, 10));
}

TImageSprite* Put(TImageSprite* s, const platform::TPictureCollectionItem* item, double x, double y,
                  int z) {
    s->ImageItem = item;
    s->X = x;
    s->Y = y;
    s->SetZ(z);
    s->Width = item->Width();
    s->Height = item->Height();
    return s;
}

// Runs a collision walk every move, as the player, the bonuses and the shots do.
class Walker : public TImageSprite {
  public:
    void Advance(int) override {
        PixelCollision = true;
        benchmark::DoNotOptimize(CheckCollisions());
    }
};

class Shot : public Walker {
  public:
    void Advance(int m) override {
        X += m * 0.5;
        if (X > 800) X -= 800;
        Walker::Advance(m);
    }
};

// Sets its picture by name on every move, as the enemies do.
class Enemy : public TImageSprite {
  public:
    Enemy(const TDXImageList& list, int frame) : list_(list), frame_(frame) {}
    void Advance(int) override {
        PixelCollision = true;
        frame_ = frame_ % 3 + 1;
        ImageItem = list_.Items.Find("ufo" + std::to_string(frame_));
    }

  private:
    const TDXImageList& list_;
    int frame_;
};

struct Wave {
    TDXImageList list;
    TDXSpriteEngine engine;
    std::vector<TDrawnPicture> drawn;

    // A wave whose pictures are made for the given display format; with the
    // menus in view (title and pause menu, the costliest draw) or, as in
    // play, away, so that what moves shows and every frame is another.
    enum Menus { kMenusShown, kMenusAway };
    Wave(const SDL_PixelFormat& display_format, Menus menus) {
        FillList(list);
        list.BuildDisplaySurfaces(display_format);
        std::mt19937 random(9);
        auto uniform = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        for (int i = 0; i < 301; ++i)
            Put(engine.Create<TImageSprite>(), list.Items.Find("star"), uniform(799), uniform(600),
                -2);
        for (int i = 0; i < 13; ++i) {
            const bool shown = menus == kMenusShown && (i == 1 || i == 3);
            const double x = shown ? (i == 1 ? 0 : 400) : (i % 2 ? -400 : 800);
            Put(engine.Create<TImageSprite>(), list.Items.Find(i == 3 ? "rb1" : "q1"), x, 0,
                i < 7 ? 3 : 5);
        }
        Put(engine.Create<Walker>(), list.Items.Find("player2"), 100, 280, 1);
        for (int i = 0; i < 19; ++i)
            Put(engine.Create<Walker>(), list.Items.Find("bon11"), 1000 + uniform(9000),
                100 + uniform(400), 1);
        for (int i = 0; i < 501; ++i) {
            const double x = i < 30 ? uniform(800) : 1000 + uniform(50000);
            Put(engine.Create<Enemy>(list, i % 3 + 1), list.Items.Find("ufo1"), x,
                35 + uniform(400), 2);
        }
        for (int i = 0; i < 30; ++i)
            Put(engine.Create<Shot>(), list.Items.Find("pula1"), uniform(800), 35 + uniform(500),
                2);
    }

    // The sprites' part of a frame, drawn onto the target.
    void Frame(SDL_Surface* target) {
        engine.Move(16);
        engine.Dead();
        drawn.clear();
        engine.ListDrawing(drawn);
        SDL_FillRect(target, nullptr, 0);
        engine.Draw(drawn, target);
    }
};

SurfacePtr BackSurface(std::uint32_t format) {
    SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, 800, 600, SDL_BITSPERPIXEL(format), format)};
    if (!surface) throw std::runtime_error(SDL_GetError());
    return surface;
}

void BM_FrameSprites(benchmark::State& state) {
    const SurfacePtr target =
        BackSurface(state.range(0) == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_XRGB8888);
    Wave wave(*target->format, Wave::kMenusShown);
    for (auto _ : state) {
        wave.Frame(target.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameSprites)
    ->Arg(32)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The texts of a frame as the text layer draws them in the menu, its busiest
// state: frame rate, cheat marker, health, points, the records table and the
// level number. As in play, the numbers change now and then, not every frame:
// the frame rate once a second, health and points with a hit every few frames.
void DrawTexts(platform::TCanvas& canvas, int frame) {
    canvas.Font = {"Times New Roman", 12, platform::clWhite};
    canvas.TextOut(0, 12, "CHEAT!!!!!!!!");
    canvas.TextOut(0, 0, "FPS: " + std::to_string(58 + frame / 60 % 3));
    canvas.Font = {"Times New Roman", 16, platform::clYellow};
    canvas.TextOut(60, 557, std::to_string(100 - frame / 10 % 100));
    canvas.TextOut(170, 557, std::to_string(frame / 10 * 5));
    canvas.Font = {"Times New Roman", 18, platform::clYellow};
    for (int i = 1; i <= 10; ++i) {
        canvas.TextOut(500, 46 * i + 10, "Никто");
        canvas.TextOut(650, 46 * i + 10, std::to_string(1000 - i * 100));
    }
    canvas.Font = {"Times New Roman", 50, platform::clYellow};
    canvas.TextOut(245, 270, std::to_string(9));
    canvas.Release();
}

// The game's display on a form: a window at 32 bits, full screen at 16 (the
// only mode with a 16-bit back surface). The clock is stepped, not slept, so
// the pacing that follows a present on the dummy driver costs nothing.
struct Display {
    platform::SteppedClock clock;
    std::unique_ptr<platform::TApplication> app;
    platform::TForm form;
    platform::TDXDraw draw;

    explicit Display(int bits)
        : app(MakeApplication(clock)), form(*app, 803, 572), draw(form, clock) {
        draw.SetBitCount(bits);
        if (bits == 16) draw.Options.insert(platform::doFullScreen);
        form.Show();
        draw.Initialize();
    }

    static std::unique_ptr<platform::TApplication> MakeApplication(platform::Clock& clock) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        return platform::testing::MakeHeadlessApplication(clock);
    }
};

void BM_Frame(benchmark::State& state) {
    Display display(static_cast<int>(state.range(0)));
    platform::TDXDraw& draw = display.draw;
    Wave wave(*draw.Surface()->format, Wave::kMenusAway);
    int frame = 0;
    for (auto _ : state) {
        wave.Frame(draw.Surface());
        DrawTexts(draw.Canvas(), ++frame);
        draw.Flip();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Frame)
    ->Arg(32)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

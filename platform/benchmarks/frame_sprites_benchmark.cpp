// One frame of a level-9 wave as the platform runs it, less the text layer
// and the present: the move pass with the collision walks of play, the
// purge, the clear and the draw by Z onto an 800 x 600 surface in the
// display's format.
#include "platform/image_list.h"
#include "platform/image_sprite.h"
#include "platform/sprite_engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using platform::SurfacePtr;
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
    for (int frame = 1; frame <= 3; ++frame) list.Items.Add("Ufo" + std::to_string(frame)).SetPicture(Blob(90, 60));
    list.Items.Add("Pula1").SetPicture(Blob(30, 10));
}

TImageSprite* Put(TImageSprite* s, const platform::TPictureCollectionItem* item, double x, double y, int z) {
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
    SurfacePtr target;

    explicit Wave(std::uint32_t display_format) {
        FillList(list);
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, SDL_BITSPERPIXEL(display_format), display_format));
        list.BuildDisplaySurfaces(*target->format);
        std::mt19937 random(9);
        auto uniform = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        for (int i = 0; i < 301; ++i)
            Put(engine.Create<TImageSprite>(), list.Items.Find("star"), uniform(799), uniform(600), -2);
        for (int i = 0; i < 13; ++i) {
            const bool shown = i == 1 || i == 3;  // title and pause menu in view
            const double x = shown ? (i == 1 ? 0 : 400) : (i % 2 ? -400 : 800);
            Put(engine.Create<TImageSprite>(), list.Items.Find(i == 3 ? "rb1" : "q1"), x, 0, i < 7 ? 3 : 5);
        }
        Put(engine.Create<Walker>(), list.Items.Find("player2"), 100, 280, 1);
        for (int i = 0; i < 19; ++i)
            Put(engine.Create<Walker>(), list.Items.Find("bon11"), 1000 + uniform(9000), 100 + uniform(400), 1);
        for (int i = 0; i < 501; ++i) {
            const double x = i < 30 ? uniform(800) : 1000 + uniform(50000);
            Put(engine.Create<Enemy>(list, i % 3 + 1), list.Items.Find("ufo1"), x, 35 + uniform(400), 2);
        }
        for (int i = 0; i < 30; ++i)
            Put(engine.Create<Shot>(), list.Items.Find("pula1"), uniform(800), 35 + uniform(500), 2);
    }

    void Frame() {
        engine.Move(16);
        engine.Dead();
        SDL_FillRect(target.get(), nullptr, 0);
        engine.Draw(target.get());
    }
};

void BM_FrameSprites(benchmark::State& state) {
    Wave wave(state.range(0) == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_XRGB8888);
    for (auto _ : state) {
        wave.Frame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameSprites)->Arg(32)->Arg(16)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

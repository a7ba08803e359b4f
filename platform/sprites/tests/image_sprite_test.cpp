#include "platform/sprites/image_sprite.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/pictures/image_list.h"
#include "platform/pictures/tests/test_pictures.h"
#include "platform/sprites/sprite_engine.h"

namespace {

using platform::TDrawnPicture;
using platform::TDXSpriteEngine;
using platform::TImageSprite;
using platform::TPictureCollectionItem;
using platform::testing::FilledSurface;
using platform::testing::PixelAt;
using platform::testing::PutPixel;

// A black (key colour) picture with white pixels at the given places.
platform::SurfacePtr Dots(int w, int h, std::initializer_list<std::pair<int, int>> dots,
                          std::uint32_t format = SDL_PIXELFORMAT_BGR24) {
    auto surface = FilledSurface(w, h, 0x000000, format);
    for (auto [x, y] : dots) PutPixel(*surface, x, y, 0xFFFFFF);
    return surface;
}

TImageSprite* Place(TDXSpriteEngine& engine, const TPictureCollectionItem& item, double x, double y,
                    bool pixel_collision = true) {
    auto* s = engine.Create<TImageSprite>();
    s->ImageItem = &item;
    s->Width = item.Width();
    s->Height = item.Height();
    s->X = x;
    s->Y = y;
    s->PixelCollision = pixel_collision;
    return s;
}

// Two 4 x 4 pictures whose bounds overlap; a white dot of the first at (3, 3)
// lies over the second's pixel (1, 1) when the second is placed at (2, 2).
TEST(PixelCollision, CountsOnlyWhereBothPicturesHaveANonKeyPixel) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> second_dots;
        bool caller_pixel, candidate_pixel;
        std::uint32_t second_format;
        int hits;
    };
    const Case cases[] = {
        {"dots meet", {{1, 1}}, true, true, SDL_PIXELFORMAT_BGR24, 1},
        {"dots apart", {{0, 1}}, true, true, SDL_PIXELFORMAT_BGR24, 0},
        {"caller off, candidate on: candidate's test decides",
         {{0, 1}},
         false,
         true,
         SDL_PIXELFORMAT_BGR24,
         0},
        {"caller on, candidate off: caller's test decides",
         {{0, 1}},
         true,
         false,
         SDL_PIXELFORMAT_BGR24,
         0},
        {"both off: bounds decide", {{0, 1}}, false, false, SDL_PIXELFORMAT_BGR24, 1},
        {"different pixel formats: rectangles decide",
         {{0, 1}},
         true,
         true,
         SDL_PIXELFORMAT_INDEX8,
         1},
        {"same bits, other layout: pixels decide", {{0, 1}}, true, true, SDL_PIXELFORMAT_RGB24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPictureCollectionItem first{"first", true, 0}, second{"second", true, 0};
        first.SetPicture(Dots(4, 4, {{3, 3}}));
        second.SetPicture(Dots(4, 4, c.second_dots, c.second_format));
        TDXSpriteEngine engine;
        auto* caller = Place(engine, first, 0, 0, c.caller_pixel);
        Place(engine, second, 2, 2, c.candidate_pixel);
        EXPECT_EQ(caller->CheckCollisions(), c.hits);
    }
}

TEST(PixelCollision, ComparesThePicturesWhereTheyAreDrawnCentredInTheBounds) {
    TPictureCollectionItem small{"small", true, 0}, big{"big", true, 0};
    small.SetPicture(Dots(2, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    big.SetPicture(Dots(10, 10, {{4, 4}}));
    TDXSpriteEngine engine;
    auto* a = Place(engine, big, 0, 0);
    // 2 x 2 picture centred in 10 x 10 bounds at (0, 0): drawn at (4, 4).
    auto* b = Place(engine, small, 0, 0);
    b->Width = b->Height = 10;
    EXPECT_EQ(a->CheckCollisions(), 1);
    b->X = 1;  // drawn at (5, 4): beside the dot
    EXPECT_EQ(a->CheckCollisions(), 0);
}

// The mask keeps a bit a pixel in 64-bit words: pixels on both sides of a
// word's edge, and past the first word of a row, are told apart.
TEST(PixelCollision, WidePicturesAreComparedPixelByPixelAcrossTheirWidth) {
    TPictureCollectionItem wide{"wide", true, 0}, dot{"dot", true, 0};
    wide.SetPicture(Dots(140, 2, {{63, 0}, {64, 1}, {139, 1}}));
    dot.SetPicture(Dots(1, 1, {{0, 0}}));
    struct Case {
        int x, y;
        int hits;
    };
    const Case cases[] = {{63, 0, 1},  {64, 0, 0},  {63, 1, 0}, {64, 1, 1},
                          {139, 1, 1}, {138, 1, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        TDXSpriteEngine engine;
        auto* a = Place(engine, dot, c.x, c.y);
        Place(engine, wide, 0, 0);
        EXPECT_EQ(a->CheckCollisions(), c.hits);
    }
}

TEST(PixelCollision, KeyColourOfEachItemIsItsOwn) {
    // "rm6" and "Read" use a key of red 4, green 10, blue 104.
    const platform::TColor blue_key = 0x680A04;
    TPictureCollectionItem keyed{"rm6", true, blue_key}, plain{"plain", true, 0};
    keyed.SetPicture(FilledSurface(4, 4, 0x040A68, SDL_PIXELFORMAT_BGR24));
    plain.SetPicture(FilledSurface(4, 4, 0xFFFFFF, SDL_PIXELFORMAT_BGR24));
    TDXSpriteEngine engine;
    auto* a = Place(engine, plain, 0, 0);
    Place(engine, keyed, 1, 1);
    EXPECT_EQ(a->CheckCollisions(), 0);
}

class Drawing : public ::testing::Test {
  protected:
    Drawing() : target_(FilledSurface(800, 600, 0)) {}
    void Build(std::initializer_list<TPictureCollectionItem*> items) {
        for (auto* item : items) item->BuildDisplaySurface(target_->format->format);
    }
    std::uint32_t At(int x, int y) const { return PixelAt(*target_, x, y); }
    // What a frame does: lists the engine's drawing, then draws the list.
    void Draw(const TDXSpriteEngine& engine) {
        std::vector<TDrawnPicture> drawn;
        engine.ListDrawing(drawn);
        engine.Draw(drawn, target_.get());
    }
    platform::SurfacePtr target_;
    TDXSpriteEngine engine_;
};

TEST_F(Drawing, PictureIsCentredInTheBoundsWithoutItsKeyColourWhenTransparent) {
    TPictureCollectionItem keyed{"keyed", true, 0}, opaque{"opaque", false, 0};
    keyed.SetPicture(Dots(3, 3, {{1, 1}}));
    opaque.SetPicture(Dots(3, 3, {{1, 1}}));
    Build({&keyed, &opaque});
    SDL_FillRect(target_.get(), nullptr, SDL_MapRGB(target_->format, 0, 0, 255));
    auto* a = Place(engine_, keyed, 10.7, 10.2);
    a->Width = a->Height = 7;  // picture drawn at (12, 12)
    Place(engine_, opaque, 30, 10);
    Draw(engine_);
    EXPECT_EQ(At(13, 13), 0xFFFFFFu);
    EXPECT_EQ(At(12, 12), 0x0000FFu);  // key colour left out
    EXPECT_EQ(At(11, 13), 0x0000FFu);
    EXPECT_EQ(At(30, 10), 0x000000u);  // opaque: key colour drawn
    EXPECT_EQ(At(31, 11), 0xFFFFFFu);
}

TEST_F(Drawing, SpritesAreDrawnInAscendingZ) {
    TPictureCollectionItem red{"red", false, 0}, green{"green", false, 0};
    red.SetPicture(FilledSurface(4, 4, 0xFF0000));
    green.SetPicture(FilledSurface(4, 4, 0x00FF00));
    Build({&red, &green});
    auto* top = Place(engine_, red, 0, 0);
    auto* under = Place(engine_, green, 2, 2);
    top->SetZ(3);
    under->SetZ(3);  // set last: drawn first, underneath
    Draw(engine_);
    EXPECT_EQ(At(3, 3), 0xFF0000u);
    EXPECT_EQ(At(5, 5), 0x00FF00u);
}

TEST_F(Drawing, OnlySpritesWhoseBoundsOverlapTheAreaAreDrawn) {
    TPictureCollectionItem wide{"wide", false, 0};
    wide.SetPicture(FilledSurface(30, 4, 0xFFFFFF));
    Build({&wide});
    // Bounds 10 x 2, picture 30 x 4: the picture reaches 10 pixels past each
    // side of the bounds and 1 pixel past their top and bottom.
    struct Case {
        double x, y;
        int probe_x, probe_y;
        bool drawn;
    };
    const Case cases[] = {
        {800, 0, 795, 1, false}, {799, 0, 795, 1, true}, {-10, 0, 5, 1, false}, {-9, 0, 5, 1, true},
        {0, 600, 5, 599, false}, {0, 598, 5, 599, true}, {0, -2, 5, 0, false},  {0, -1, 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        SDL_FillRect(target_.get(), nullptr, 0);
        TDXSpriteEngine engine;
        auto* s = Place(engine, wide, c.x, c.y);
        s->Width = 10;
        s->Height = 2;
        Draw(engine);
        EXPECT_EQ(At(c.probe_x, c.probe_y) == 0xFFFFFFu, c.drawn);
    }
}

TEST_F(Drawing, ItemWithoutPictureDrawsNothing) {
    TPictureCollectionItem empty{"bos1", true, 0};
    Build({&empty});
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.DisplaySurface(), nullptr);
    auto* s = Place(engine_, empty, 10, 10);
    s->Width = s->Height = 20;
    engine_.Create<TImageSprite>()->Width = 5;  // no item at all
    Draw(engine_);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(At(x, y), 0u);
}

// The list is all a frame draws: each picture by its serial, at the place
// it is drawn, in drawing order; what is off the area or shows nothing is
// not in it, and a picture set anew is another entry.
TEST_F(Drawing, ListNamesEachPictureWithItsPlaceInDrawingOrder) {
    TPictureCollectionItem red{"red", false, 0}, green{"green", false, 0}, empty{"e", true, 0};
    red.SetPicture(FilledSurface(4, 4, 0xFF0000));
    green.SetPicture(FilledSurface(2, 2, 0x00FF00));
    Build({&red, &green, &empty});
    auto* over = Place(engine_, red, 10.9, 20.2);
    over->SetZ(2);
    auto* under = Place(engine_, green, 30, 40);
    under->Width = under->Height = 6;  // picture centred: drawn at (32, 42)
    Place(engine_, red, 800, 0);       // off the area
    Place(engine_, empty, 50, 50)->Width = 10;
    std::vector<TDrawnPicture> drawn;
    engine_.ListDrawing(drawn);
    const std::vector<TDrawnPicture> expected = {
        {green.DisplaySerial(), 32, 42, green.DisplaySurface()},
        {red.DisplaySerial(), 10, 20, red.DisplaySurface()},
    };
    EXPECT_EQ(drawn, expected);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].Picture, green.DisplaySurface());
    EXPECT_EQ(drawn[1].Picture, red.DisplaySurface());

    red.SetPicture(FilledSurface(4, 4, 0x0000FF));
    Build({&red});
    std::vector<TDrawnPicture> again;
    engine_.ListDrawing(again);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_NE(again[1].Serial, drawn[1].Serial);
    Draw(engine_);
    EXPECT_EQ(At(11, 21), 0x0000FFu);
    EXPECT_EQ(At(33, 43), 0x00FF00u);
}

}  // namespace

/*
 * Tests a loading screen: a form with a TImage aligned to its client area and a TGauge near its
 * foot, built alongside a second form `main`. The tests check centring, the clamping and fill
 * width of the gauge, and that painting reaches the window surface at once with no event-loop
 * pass. They also check that a gauge step repaints only its bar and that mouse input goes to the
 * control under the pointer. ShownPixel reads the window surface directly, so what it sees is what
 * was painted, not what was queued.
 */
#include <gtest/gtest.h>

#include "platform/controls/gauge.h"
#include "platform/controls/image_control.h"
#include "platform/display/screen.h"
#include "platform/forms/form.h"
#include "platform/forms/tests/application_fixture.h"

namespace {

using platform::TObject;
using platform::testing::ApplicationTest;

// The loading screen's layout: a picture over the whole client area and a
// gauge over its lower part.
class LoadingFormTest : public ApplicationTest {
  protected:
    LoadingFormTest() : main(*app, 803, 572), form(*app, 637, 477), image(form), gauge(form) {
        form.Position = platform::TPosition::poScreenCenter;
        image.AlignToClient();
        // The bar covers columns 16 to 624 and rows 448 to 464.
        gauge.SetBounds(16, 448, 609, 17);
    }
    // Reads one pixel straight from the window surface, assuming 4 bytes per pixel, and converts
    // it through the surface's format to 0xRRGGBB.
    Uint32 ShownPixel(int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(form.Window());
        Uint8 r, g, b;
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), surface->format, &r, &g, &b);
        return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
    }
    platform::TForm main;
    platform::TForm form;
    platform::TImage image;
    platform::TGauge gauge;
};

TEST_F(LoadingFormTest, ShownBorderlessInTheScreenCentre) {
    form.Show();
    // Centring uses integer division, so an odd remainder leaves the extra pixel on the right or
    // bottom.
    EXPECT_EQ(form.Left(), (platform::ScreenWidth() - 637) / 2);
    EXPECT_EQ(form.Top(), (platform::ScreenHeight() - 477) / 2);
    EXPECT_TRUE(SDL_GetWindowFlags(form.Window()) & SDL_WINDOW_BORDERLESS);
}

TEST_F(LoadingFormTest, ProgressClampsToItsRange) {
    // Progress is clamped to 0..100: 101 and 107 show 100, and -5 shows 0.
    const std::pair<int, int> cases[] = {{0, 0}, {50, 50}, {101, 100}, {107, 100}, {-5, 0}};
    for (auto [set, shown] : cases) {
        gauge.SetProgress(set);
        EXPECT_EQ(gauge.Progress(), shown) << set;
    }
    gauge.SetProgress(50);
    // 609 * 50 / 100 = 304.5, truncated to 304.
    EXPECT_EQ(gauge.FilledWidth(), 304);
    gauge.SetProgress(100);
    EXPECT_EQ(gauge.FilledWidth(), 609);
}

TEST_F(LoadingFormTest, PictureAndGaugeAppearAtOnceWithoutTheEventLoop) {
    platform::SurfacePtr picture(
        SDL_CreateRGBSurfaceWithFormat(0, 700, 500, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(picture.get(), nullptr, 0x00FF00);
    image.SetPicture(std::move(picture));
    form.Show();
    EXPECT_EQ(ShownPixel(0, 0), 0x00FF00u);
    // The 700x500 picture is wider and taller than the 637x477 client area, so (636, 400) is still
    // green: it is drawn at the origin and cut off, not shrunk.
    EXPECT_EQ(ShownPixel(636, 400), 0x00FF00u);  // unscaled and clipped
    EXPECT_EQ(ShownPixel(20, 456), 0x000000u);   // the empty bar is black
    gauge.SetProgress(30);                       // no event loop pass
    EXPECT_EQ(ShownPixel(20, 456), 0xFF0000u);
    // 609 * 30 / 100 = 182.7 is truncated, so the red runs over columns 16 to 197 and column 198
    // is black.
    EXPECT_EQ(ShownPixel(16 + 181, 456), 0xFF0000u);  // 609 * 30 / 100 = 182 pixels
    EXPECT_EQ(ShownPixel(16 + 182, 456), 0x000000u);
}

// A gauge step repaints its bar only: the rest of the window, painted once
// with the form, is not painted again at every step of the loading.
TEST_F(LoadingFormTest, AGaugeStepRepaintsOnlyTheBar) {
    platform::SurfacePtr picture(
        SDL_CreateRGBSurfaceWithFormat(0, 637, 477, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(picture.get(), nullptr, 0x00FF00);
    image.SetPicture(std::move(picture));
    form.Show();
    SDL_Surface* shown = SDL_GetWindowSurface(form.Window());
    // Blue marks painted straight onto the window surface: one in the picture and three just
    // outside the bar, at the column left of it and the rows above and below it. If they are still
    // blue after a step, nothing outside the bar was repainted.
    const SDL_Rect marks[] = {{0, 0, 1, 1}, {15, 456, 1, 1}, {20, 447, 1, 1}, {20, 465, 1, 1}};
    for (const SDL_Rect& mark : marks)
        SDL_FillRect(shown, &mark, SDL_MapRGB(shown->format, 0, 0, 255));
    gauge.SetProgress(30);
    EXPECT_EQ(ShownPixel(20, 456), 0xFF0000u);
    // (300, 460) lies in the bar beyond column 197, so it keeps the empty bar's black.
    EXPECT_EQ(ShownPixel(300, 460), 0x000000u);
    for (const SDL_Rect& mark : marks)
        EXPECT_EQ(ShownPixel(mark.x, mark.y), 0x0000FFu) << mark.x << ", " << mark.y;
    form.Repaint();  // a whole repaint still paints everything
    EXPECT_EQ(ShownPixel(0, 0), 0x00FF00u);
}

// The gauge's move handler gets coordinates relative to the gauge: 20 - 16 = 4 and 450 - 448 = 2.
// A click counts only when the button goes down and comes up on the gauge, and MouseDown and
// MouseUp add no moves.
TEST_F(LoadingFormTest, ClicksAndMouseMovesReachTheTopmostControlUnderThePointer) {
    int image_moves = 0, gauge_moves = 0, gauge_clicks = 0;
    image.OnMouseMove = [&](TObject*, platform::TShiftState, int, int) { ++image_moves; };
    gauge.OnMouseMove = [&](TObject*, platform::TShiftState, int x, int y) {
        ++gauge_moves;
        EXPECT_EQ(x, 4);  // in the control's own coordinates
        EXPECT_EQ(y, 2);
    };
    gauge.OnClick = [&](TObject*) { ++gauge_clicks; };
    form.MouseMove({}, 20, 450);
    form.MouseMove({}, 20, 20);
    form.MouseDown(20, 450);
    form.MouseUp(30, 455);  // still on the gauge
    form.MouseDown(20, 450);
    form.MouseUp(20, 20);  // let go elsewhere: no click
    EXPECT_EQ(gauge_moves, 1);
    EXPECT_EQ(image_moves, 1);
    EXPECT_EQ(gauge_clicks, 1);
}

}  // namespace

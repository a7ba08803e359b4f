/*
 * Tests TDXDraw on a form owned by the fixture's application. They cover which bit depths it takes
 * and how Initialize and Finalize build and drop the display surface around the OnInitialize and
 * OnFinalize handlers. They also check the back surface's pixel format in each mode, and how Flip
 * and FlipUnchanged count presents and keep pace on the fixture's clock. The last tests cover when
 * window events make it present the last frame again, and a form placed partly off screen. The
 * fixture records each handler call in `log`, so a test can check handler order against the
 * surface builders' own entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/dx_draw.h"
#include "platform/display/display_errors.h"
#include "platform/forms/form.h"
#include "platform/forms/tests/application_fixture.h"

namespace {

using platform::TDXDraw;
using platform::TObject;
using platform::testing::ApplicationTest;

class DisplayTest : public ApplicationTest {
  protected:
    // The form is 803x572, yet the tests expect an 800x600 display surface, so the surface size
    // does not come from the form's size. `clock` comes from the fixture, and the pacing tests
    // read its SleptMicroseconds.
    DisplayTest() : form(*app, 803, 572), draw(form, clock) {
        draw.OnInitialize = [this](TObject*) { log.push_back("initialized"); };
        draw.OnFinalize = [this](TObject*) { log.push_back("finalized"); };
        form.Show();
    }
    platform::TForm form;
    TDXDraw draw;
    std::vector<std::string> log;
};

// Every depth in the first loop is read back as set. Each value in the second loop must throw
// EDirectDrawError with the shown message.
TEST_F(DisplayTest, BitCountAcceptsOnlyTheKnownDepths) {
    for (int bits : {8, 16, 24, 32}) {
        draw.SetBitCount(bits);
        EXPECT_EQ(draw.BitCount(), bits);
    }
    for (int bits : {0, 15, 33, -16}) {
        try {
            draw.SetBitCount(bits);
            ADD_FAILURE() << bits << " was accepted";
        } catch (const platform::EDirectDrawError& error) {
            EXPECT_STREQ(error.what(), "It should be either of 8 or 16 or 24 or 32");
        }
        // 32 is the last depth the first loop set, so a rejected value leaves the previous depth
        // in place.
        EXPECT_EQ(draw.BitCount(), 32);
    }
}

// Surface builders run inside Initialize with the display surface's pixel format, and they run
// before OnInitialize; the log order proves it.
TEST_F(DisplayTest, InitializeBuildsSurfacesInTheDisplayFormatBeforeOnInitialize) {
    Uint32 built_format = 0;
    draw.AddSurfaceBuilder([&](const SDL_PixelFormat& format) {
        built_format = format.format;
        log.push_back("surfaces built");
    });
    EXPECT_FALSE(draw.CanDraw());
    draw.Initialize();
    EXPECT_TRUE(draw.CanDraw());
    ASSERT_NE(draw.Surface(), nullptr);
    EXPECT_EQ(draw.Surface()->w, 800);
    EXPECT_EQ(draw.Surface()->h, 600);
    EXPECT_EQ(built_format, draw.Surface()->format->format);
    // The surface's format has no alpha channel, so builders get an opaque format.
    EXPECT_EQ(SDL_ISPIXELFORMAT_ALPHA(built_format), SDL_FALSE);
    // Between the two runs the log must show "finalized", then a second "surfaces built" and
    // "initialized".
    draw.Initialize();  // a second initialisation finalises first
    draw.Finalize();
    draw.Finalize();  // finalising a finalised display does nothing
    EXPECT_FALSE(draw.CanDraw());
    EXPECT_EQ(draw.Surface(), nullptr);
    // The second Finalize adds nothing, so the log holds exactly two build, initialize and
    // finalize triples.
    EXPECT_EQ(log, (std::vector<std::string>{"surfaces built", "initialized", "finalized",
                                             "surfaces built", "initialized", "finalized"}));
}

// One row of the expected back-surface format for a screen mode and depth.
struct ModeCase {
    bool full_screen;
    int bits;
    Uint32 format;
};

TEST_F(DisplayTest, BackSurfaceFormatFollowsTheMode) {
    const ModeCase cases[] = {
        {false, 16, SDL_PIXELFORMAT_RGB888},  // a window keeps the desktop's depth
        {false, 24, SDL_PIXELFORMAT_RGB888}, {true, 16, SDL_PIXELFORMAT_RGB565},
        {true, 24, SDL_PIXELFORMAT_RGB888},  {true, 32, SDL_PIXELFORMAT_RGB888},
    };
    for (const auto& c : cases) {
        // Options are reset on every pass so doFullScreen from an earlier row cannot carry into a
        // windowed row.
        draw.Options = {platform::doFlip};
        if (c.full_screen) draw.Options.insert(platform::doFullScreen);
        draw.SetBitCount(c.bits);
        draw.Initialize();
        EXPECT_EQ(draw.FullScreen(), c.full_screen);
        EXPECT_EQ(draw.Surface()->format->format, c.format)
            << c.bits << (c.full_screen ? " full screen" : "");
        draw.Finalize();
        // Finalize leaves full screen off, whatever mode the row used.
        EXPECT_FALSE(draw.FullScreen());
    }
}

// An 8-bit full screen at 800x600 cannot be set. Initialize throws EDXDrawError naming the mode,
// the display stays unusable, and neither handler runs, so the log stays empty.
TEST_F(DisplayTest, FullScreenThatCannotBeHadRaisesAndStaysFinalized) {
    draw.Options.insert(platform::doFullScreen);
    draw.SetBitCount(8);
    try {
        draw.Initialize();
        ADD_FAILURE() << "an 8-bit full screen was set";
    } catch (const platform::EDXDrawError& error) {
        EXPECT_STREQ(error.what(), "Display mode cannot be changed (800x600 8bit)");
    }
    EXPECT_FALSE(draw.CanDraw());
    EXPECT_TRUE(log.empty());
}

TEST_F(DisplayTest, FlipWaitsOutTheFrameWhereThePresentDoesNotWait) {
    draw.Initialize();
    draw.Fill(platform::clRed);
    const Uint32* pixels = static_cast<const Uint32*>(draw.Surface()->pixels);
    // The surface holds 32-bit pixels, so the first pixel is read as one Uint32 and its unused top
    // byte masked off.
    EXPECT_EQ(pixels[0] & 0xFFFFFF, 0xFF0000u);  // XRGB: red in the high byte
    draw.Flip();
    draw.Flip();  // the dummy driver's present returns at once
    draw.Flip();
    // Two of the three Flips follow an earlier frame, so at least two pacer periods of sleep are
    // expected, less 2000 µs of slack.
    EXPECT_GE(clock.SleptMicroseconds(), 2 * draw.Pacer().PeriodMicroseconds() - 2000);
}

// A frame its caller knows to be unchanged is presented only where nothing
// was presented on the display's surfaces yet; any other frame is presented.
TEST_F(DisplayTest, FlipUnchangedPresentsOnlyTheFirstFrameOnNewSurfaces) {
    // Presents and skips are counted through one run: the first frame on new surfaces presents
    // (1), two unchanged frames skip (2), two Flips present (3), one more unchanged frame skips
    // (skips 3), and a re-Initialize into full screen lets the next unchanged frame present (4).
    // After Finalize neither call presents or counts as skipped.
    draw.Initialize();
    draw.FlipUnchanged();
    EXPECT_EQ(draw.Presents(), 1u) << "the first frame after an initialisation";
    draw.FlipUnchanged();
    draw.FlipUnchanged();
    EXPECT_EQ(draw.Presents(), 1u);
    EXPECT_EQ(draw.SkippedPresents(), 2u);
    draw.Flip();
    draw.Flip();
    EXPECT_EQ(draw.Presents(), 3u) << "a Flip always presents";
    draw.FlipUnchanged();
    EXPECT_EQ(draw.Presents(), 3u);
    draw.Options.insert(platform::doFullScreen);
    // Initialize on an initialised display finalises first and builds new surfaces, which is why
    // the next unchanged frame presents.
    draw.Initialize();
    draw.FlipUnchanged();
    EXPECT_EQ(draw.Presents(), 4u) << "another mode, new surfaces";
    draw.Finalize();
    draw.FlipUnchanged();
    draw.Flip();
    EXPECT_EQ(draw.Presents(), 4u) << "finalised";
    EXPECT_EQ(draw.SkippedPresents(), 3u);
}

// Not presenting must not let the frames run faster than the display shows
// them: an unchanged frame still waits out its refresh period.
TEST_F(DisplayTest, FramesThatAreNotPresentedStillKeepTheDisplaysPace) {
    draw.Initialize();
    draw.Flip();
    // The sleep so far is recorded so that only the 60 unchanged frames are measured, with no
    // slack unlike the Flip test.
    const std::uint64_t slept = clock.SleptMicroseconds();
    for (int i = 0; i < 60; ++i) draw.FlipUnchanged();
    EXPECT_EQ(draw.SkippedPresents(), 60u);
    EXPECT_GE(clock.SleptMicroseconds() - slept, 60 * draw.Pacer().PeriodMicroseconds());
}

// The window's picture as the renderer last presented it, at one point.
Uint32 ShownPixel(SDL_Window* window, int x, int y) {
    Uint32 pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    // The pixel is read back from the window's renderer as RGB888, 4 bytes for one pixel.
    SDL_RenderReadPixels(SDL_GetRenderer(window), &one, SDL_PIXELFORMAT_RGB888, &pixel, 4);
    // The top byte is not part of the colour, so it is dropped to give 0xRRGGBB.
    return pixel & 0xFFFFFF;
}

// Whenever the window needs its picture, the last frame is presented again
// at once, with no Flip to come; what lies on the back surface since (a
// frame under way) is not shown before its Flip.
TEST_F(DisplayTest, TheLastFrameIsPresentedAgainWheneverTheWindowNeedsIt) {
    // Window events that each must cause exactly one present of the last frame.
    const struct {
        const char* what;
        Uint8 event;
    } needs[] = {
        {"exposed", SDL_WINDOWEVENT_EXPOSED},
        {"shown", SDL_WINDOWEVENT_SHOWN},
        {"restored", SDL_WINDOWEVENT_RESTORED},
        {"resized", SDL_WINDOWEVENT_SIZE_CHANGED},
    };
    draw.Initialize();
    draw.Fill(platform::clRed);
    draw.Flip();
    // The queued show event is handled here so that it cannot count as a present inside the loop.
    app->ProcessMessages();  // the form's own showing, queued by the fixture
    // Blue is drawn but never flipped, so a shown blue pixel would mean the back surface leaked
    // out.
    draw.Fill(platform::clBlue);
    for (const auto& need : needs) {
        SCOPED_TRACE(need.what);
        const std::uint64_t presents = draw.Presents();
        PushWindowEvent(form.WindowId(), need.event);
        app->ProcessMessages();
        EXPECT_EQ(draw.Presents(), presents + 1);
        EXPECT_EQ(ShownPixel(form.Window(), 10, 10), 0xFF0000u);
    }
}

// A window event before Initialize, or after it but before any frame, presents nothing. The first
// FlipUnchanged then presents, since it is the first frame on new surfaces.
TEST_F(DisplayTest, AWindowThatNeedsItsPictureBeforeAnyFrameWaitsForTheFirst) {
    PushWindowEvent(form.WindowId(), SDL_WINDOWEVENT_EXPOSED);
    app->ProcessMessages();
    draw.Initialize();
    PushWindowEvent(form.WindowId(), SDL_WINDOWEVENT_EXPOSED);
    app->ProcessMessages();
    EXPECT_EQ(draw.Presents(), 0u);
    draw.FlipUnchanged();
    EXPECT_EQ(draw.Presents(), 1u);
}

// A negative position must survive as set on both the form and the SDL window, with the 803x572
// size unchanged and the window still borderless.
TEST_F(DisplayTest, WindowPlacedPartlyOffScreenKeepsItsPositionAndSize) {
    form.SetLeft(-80);
    form.SetTop(-60);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(form.Window(), &x, &y);
    SDL_GetWindowSize(form.Window(), &w, &h);
    EXPECT_EQ(form.Left(), -80);
    EXPECT_EQ(form.Top(), -60);
    EXPECT_EQ(x, -80);
    EXPECT_EQ(y, -60);
    EXPECT_EQ(w, 803);
    EXPECT_EQ(h, 572);
    EXPECT_EQ(SDL_GetWindowFlags(form.Window()) & SDL_WINDOW_BORDERLESS, SDL_WINDOW_BORDERLESS);
}

}  // namespace

/*
 * Checks how point sizes become pixels, which font files two Windows family names resolve to, and
 * how TextOut draws on a 200 by 100 surface: in the font colour over an untouched background, with
 * renderings cached per font, colour and text, with bytes that draw nothing skipped, and with only
 * the part reaching the right edge rendered. The fixture fills its surface with one background
 * colour, so any pixel that differs counts as ink.
 */
#include "platform/display/text_canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/colors.h"
#include "platform/core/sdl_handles.h"
#include "platform/display/font_resolver.h"

namespace {

TEST(TextCanvas, PointSizesAtNinetySixDotsPerInch) {
    // Each pair is points and expected pixels at 96 dpi; 12 points times 96/72 is 16 pixels, and 8
    // points, 10.67, rounds to 11.
    const std::pair<int, int> cases[] = {{8, 11}, {12, 16}, {16, 21}, {18, 24}, {50, 67}};
    for (auto [points, pixels] : cases)
        EXPECT_EQ(platform::PointsToPixels(points), pixels) << points;
}

TEST(TextCanvas, TimesNewRomanComesOutAsItsMetricCompatibleSerif) {
    const auto font = platform::ResolveFontFamily("Times New Roman");
    EXPECT_NE(font.Path.find("LiberationSerif-Regular"), std::string::npos) << font.Path;
}

TEST(TextCanvas, MsSansSerifComesOutAsANarrowSans) {
    const auto font = platform::ResolveFontFamily("MS Sans Serif");
    EXPECT_NE(font.Path.find("LiberationSans-Regular"), std::string::npos) << font.Path;
}

class TextOutTest : public ::testing::Test {
  protected:
    TextOutTest()
        : target(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGB888)) {
        SDL_FillRect(target.get(), nullptr, kBackground);
        canvas.SetTarget(target.get());
        canvas.Font.Size = 16;
        canvas.Font.Color = platform::clYellow;
    }
    Uint32 Pixel(int x, int y) const {
        // The top byte of an RGB888 pixel is unused, so it is masked off before comparing with
        // kBackground.
        return static_cast<const Uint32*>(target->pixels)[y * (target->pitch / 4) + x] & 0xFFFFFF;
    }
    // The box around every pixel the text changed.
    SDL_Rect Inked() const {
        // Starting from an inverted box, a surface with no ink gives a width of -1000, which the
        // empty-text test relies on.
        int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x)
                if (Pixel(x, y) != kBackground) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x),
                    y1 = std::max(y1, y);
                }
        return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    static constexpr Uint32 kBackground = 0x204060;
    platform::SurfacePtr target;
    platform::TCanvas canvas;
};

TEST_F(TextOutTest, DrawsInTheFontColourOverAnUntouchedBackground) {
    canvas.TextOut(20, 30, "100");
    const SDL_Rect inked = Inked();
    ASSERT_GT(inked.w, 0);
    // Digits of a 21-pixel font: about 14 pixels tall, below the top-left corner.
    EXPECT_GE(inked.x, 20);
    EXPECT_GE(inked.y, 30);
    // 16 points is 21 pixels, so the ink must stay within 21 rows below y = 30.
    EXPECT_LE(inked.y + inked.h, 30 + 21);
    EXPECT_GE(inked.h, 12);
    bool pure_yellow = false;
    for (int y = inked.y; y < inked.y + inked.h; ++y)
        for (int x = inked.x; x < inked.x + inked.w; ++x)
            pure_yellow = pure_yellow || Pixel(x, y) == 0xFFFF00;
    EXPECT_TRUE(pure_yellow);
    EXPECT_EQ(Pixel(20, 30), kBackground);  // transparent background
}

TEST_F(TextOutTest, RenderedTextsAreKeptPerFontColourAndText) {
    canvas.TextOut(0, 0, "FPS: 60");
    canvas.TextOut(0, 50, "FPS: 60");
    // The same font, colour and text drawn at two places reuse one rendering.
    EXPECT_EQ(canvas.CachedTexts(), 1u);
    canvas.Font.Color = platform::clWhite;
    canvas.TextOut(0, 0, "FPS: 60");
    canvas.Font.Size = 12;
    canvas.TextOut(0, 0, "FPS: 60");
    // A new colour and then a new size each add an entry, making three.
    EXPECT_EQ(canvas.CachedTexts(), 3u);
    for (int i = 0; i < 2000; ++i) canvas.TextOut(0, 0, std::to_string(i));
    // Two thousand distinct texts must not grow the cache past 512 entries.
    EXPECT_LE(canvas.CachedTexts(), 512u);
}

TEST_F(TextOutTest, CyrillicTextAndNothingAreDrawnWithoutError) {
    canvas.TextOut(0, 0, "");
    EXPECT_LE(Inked().w, 0) << "an empty text draws nothing";
    canvas.TextOut(0, 0, "Никто");
    // More than 20 pixels of ink shows the Cyrillic letters were drawn, not dropped.
    EXPECT_GT(Inked().w, 20);
}

// Texts that hold bytes with nothing to draw: drawing them never fails, and
// they draw exactly what their other bytes draw.
TEST_F(TextOutTest, BytesWithNothingToDrawDrawNothingAndNeverFail) {
    struct Case {
        const char* what;
        std::string text;
        std::string drawn_like;
    };
    // Each text is paired with the text it must draw like; the explicit length 11 keeps the NUL
    // plus the ten bytes of the five Cyrillic letters.
    const Case cases[] = {
        {"NUL alone", std::string(1, '\0'), ""},
        {"NUL first", std::string("\0Никто", 11), "Никто"},
        {"NUL inside", std::string("Ни\0кто", 11), "Никто"},
        {"NULs only", std::string(40, '\0'), ""},
        {"soft hyphen alone", "\u00AD", ""},
        {"soft hyphens only", "\u00AD\u00AD\u00AD", ""},
    };
    for (const Case& c : cases) {
        platform::SurfacePtr expected(
            SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGB888));
        SDL_FillRect(expected.get(), nullptr, kBackground);
        // A separate canvas on its own surface draws the reference, so the two caches never share
        // a rendering.
        platform::TCanvas reference;
        reference.SetTarget(expected.get());
        reference.Font = canvas.Font;
        reference.TextOut(10, 20, c.drawn_like);
        SDL_FillRect(target.get(), nullptr, kBackground);

        EXPECT_NO_THROW(canvas.TextOut(10, 20, c.text)) << c.what;
        // Comparing the whole buffers, pitch times height bytes, demands identical output, not
        // merely similar ink.
        EXPECT_EQ(std::memcmp(target->pixels, expected->pixels,
                              static_cast<std::size_t>(target->pitch) * target->h),
                  0)
            << c.what;
        EXPECT_EQ(canvas.TextExtent(c.text).x, reference.TextExtent(c.drawn_like).x) << c.what;
    }
}

// However long a text, only the part that reaches into the surface is
// rendered: up to the right edge, with at most a glyph or two across it.
TEST_F(TextOutTest, OnlyThePartOfALongTextThatReachesTheRightEdgeIsRendered) {
    const std::string long_text(256 * 1024, 'W');
    // One glyph's allowance is the font's pixel size, 21 for 16 points.
    const int glyph = platform::PointsToPixels(canvas.Font.Size);
    const int left_ends[] = {20, 150, -300};
    for (const int x : left_ends) {
        SDL_FillRect(target.get(), nullptr, kBackground);
        platform::TCanvas fresh;
        fresh.SetTarget(target.get());
        fresh.Font = canvas.Font;
        fresh.TextOut(x, 30, long_text);
        EXPECT_GE(Inked().x + Inked().w, target->w - glyph)
            << x << ": the text reaches the right edge";
        // For x = -300 the widest rendering may be 200 + 300 + 42 = 542 pixels.
        EXPECT_LE(fresh.WidestCachedText(), target->w - x + 2 * glyph) << x;
    }
    // Starting at x = 200, the surface's width, the text lies wholly past the right edge.
    canvas.TextOut(target->w, 30, long_text);
    EXPECT_EQ(canvas.CachedTexts(), 0u) << "a text that starts past the right edge renders nothing";
}

}  // namespace

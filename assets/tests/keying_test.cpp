// Transparent pictures: the key colour shows only where a picture is meant
// to be see-through, also once the display reduces colours to 16 bits.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/generator/canvas.h"
#include "assets/generator/rgb_image.h"
#include "picture_decoding.h"

namespace {

const std::filesystem::path kJpg = std::filesystem::path(ZEL_GAME_DIR) / "data/all_jpg";

// The 5-6-5 form of a colour, as a 16-bit display holds it.
int Reduced(const std::uint8_t* p) {
    return ((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3);
}

TEST(Flatten, KeepsBodiesOffTheKeyColour) {
    using zel_assets::Keying;
    zel_assets::Canvas canvas(5, 1);
    cairo_t* cr = canvas.Context();
    struct Pixel {
        double r, g, b, a;
    };
    const Pixel pixels[] = {{0, 0, 0, 1.0},        // a black body pixel
                            {0.01, 0, 0.02, 1},    // near black: black at 16 bits
                            {0, 0, 0, 0.2},        // a faint edge
                            {0.1, 0.1, 0.1, 0.3},  // the dim tail of a glow
                            {0, 0, 0, 0}};         // nothing drawn
    for (int x = 0; x < 5; ++x) {
        cairo_rectangle(cr, x, 0, 1, 1);
        cairo_set_source_rgba(cr, pixels[x].r, pixels[x].g, pixels[x].b, pixels[x].a);
        cairo_fill(cr);
    }
    const auto keyed = zel_assets::Flatten(canvas, Keying::kBlackKey);
    EXPECT_NE(Reduced(keyed.Pixel(0, 0)), 0);
    EXPECT_NE(Reduced(keyed.Pixel(1, 0)), 0);
    EXPECT_EQ(Reduced(keyed.Pixel(2, 0)), 0);  // a faint edge may drop out
    const std::uint8_t* tail = keyed.Pixel(3, 0);
    EXPECT_EQ(tail[0] | tail[1] | tail[2], 0);  // cleared, not a grey fringe
    EXPECT_EQ(Reduced(keyed.Pixel(4, 0)), 0);

    const auto opaque = zel_assets::Flatten(canvas, Keying::kOpaque);
    EXPECT_EQ(Reduced(opaque.Pixel(0, 0)), 0);  // opaque pictures keep their true black
}

// "rm6" and "Read" are keyed on red 4, green 10, blue 104; "rb4" and "rb5" on
// black. Each slides over the main menu, so a hole would show it through.
TEST(KeyedScreens, HoldNoPixelOfTheirKeyColour) {
    const std::uint8_t blue_key[] = {4, 10, 104};
    const std::uint8_t black[] = {0, 0, 0};
    struct Case {
        const char* file;
        const std::uint8_t* key;
    };
    for (const Case& c : {Case{"rm6x.jpg", blue_key}, Case{"readx.jpg", blue_key},
                          Case{"rb4x.jpg", black}, Case{"rb5x.jpg", black}}) {
        const auto picture = DecodePicture(kJpg / c.file);
        ASSERT_TRUE(picture.has_value()) << c.file;
        int exact = 0, reduced = 0;
        for (std::size_t i = 0; i < picture->rgb.size(); i += 3) {
            const std::uint8_t* p = &picture->rgb[i];
            exact += p[0] == c.key[0] && p[1] == c.key[1] && p[2] == c.key[2];
            reduced += Reduced(p) == Reduced(c.key);
        }
        EXPECT_EQ(exact, 0) << c.file;
        EXPECT_EQ(reduced, 0) << c.file;
    }
}

}  // namespace

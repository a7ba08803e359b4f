#include "assets/generator/rgb_image.h"

#include "assets/generator/canvas.h"

namespace zel_assets {
namespace {

// True when the display's 5-6-5 reduction (which drops the low bits) turns
// the colour into exact black, the key colour.
bool ReducesToBlack(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return r < 8 && g < 4 && b < 8;
}

}  // namespace

RgbImage Flatten(const Canvas& canvas, Keying keying) {
    RgbImage image;
    image.width = canvas.Width();
    image.height = canvas.Height();
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    const unsigned char* pixels = canvas.Pixels();
    const int stride = canvas.Stride();
    std::uint8_t* out = image.rgb.data();
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            pixels + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t argb = row[x];
            // Premultiplied colour is exactly the colour composited over black.
            std::uint8_t a = static_cast<std::uint8_t>(argb >> 24);
            std::uint8_t r = static_cast<std::uint8_t>(argb >> 16);
            std::uint8_t g = static_cast<std::uint8_t>(argb >> 8);
            std::uint8_t b = static_cast<std::uint8_t>(argb);
            if (keying == Keying::kBlackKey) {
                if (a >= 128 && ReducesToBlack(r, g, b)) {
                    r = 8;
                    g = 4;
                    b = 8;
                } else if (a < 128 && r < 12 && g < 12 && b < 12) {
                    // The last dim trace of a glow: clear it, rather than leave a
                    // near-black fringe that would hide the stars behind it.
                    r = g = b = 0;
                }
            }
            *out++ = r;
            *out++ = g;
            *out++ = b;
        }
    }
    return image;
}

}  // namespace zel_assets

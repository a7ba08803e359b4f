/*
 * Builds a 24-bit BMP in one pass: a 14-byte file header, a 40-byte info header, then the pixel
 * rows bottom to top in blue-green-red order. Each row is padded to a multiple of 4 bytes.
 */
#include "assets/generator/bmp_writer.h"

namespace zel_assets {
namespace {

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const RgbImage& image) {
    constexpr std::uint32_t kHeaderSize = 14 + 40;
    // Rounds each row up to a multiple of 4 bytes: width 5 needs 15 bytes, and (15 + 3) & ~3 gives
    // 16.
    const std::uint32_t row_size = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
    const std::uint32_t pixel_bytes = row_size * static_cast<std::uint32_t>(image.height);

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + pixel_bytes);
    // File header.
    out.push_back('B');
    out.push_back('M');
    PutLe(out, kHeaderSize + pixel_bytes, 4);
    PutLe(out, 0, 4);
    // The pixel data starts straight after the two headers, at byte 54.
    PutLe(out, kHeaderSize, 4);
    // BITMAPINFOHEADER: bottom-up rows, 24 bits, no compression, 96 dpi.
    PutLe(out, 40, 4);
    PutLe(out, static_cast<std::uint32_t>(image.width), 4);
    PutLe(out, static_cast<std::uint32_t>(image.height), 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    PutLe(out, 0, 4);
    PutLe(out, pixel_bytes, 4);
    // Resolution is given in pixels per metre.
    PutLe(out, 3780, 4);
    PutLe(out, 3780, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);

    // The last image row goes first, as a positive height in the header requires.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            // RgbImage holds red, green, blue; BMP wants them reversed.
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(image.width) * 3; pad < row_size; ++pad)
            out.push_back(0);
    }
    return out;
}

}  // namespace zel_assets

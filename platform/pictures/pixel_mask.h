#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

// Which pixels of a decoded picture are not its key colour, one bit a pixel,
// kept apart from the display surfaces so that collision tests never read
// the pictures the display draws, which stay colour-keyed and RLE-encoded.
class TPixelMask {
  public:
    TPixelMask() = default;
    // `picture` is in the drawn form (kDrawnPictureFormat); key_rgb is
    // 0xRRGGBB. source_bits is the depth of the file the picture came from.
    TPixelMask(const SDL_Surface& picture, std::uint32_t key_rgb, int source_bits);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Bits per pixel of the file the picture came from.
    int BitsPerPixel() const { return bits_per_pixel_; }
    // The bits of `count` pixels (1 to 64) of row y from x on, pixel x in the
    // lowest bit.
    std::uint64_t Bits(int x, int y, int count) const;

  private:
    int width_ = 0;
    int height_ = 0;
    int bits_per_pixel_ = 0;
    std::size_t words_per_row_ = 0;
    std::vector<std::uint64_t> bits_;
};

// Whether two pictures placed with their top-left corners at a and b share a
// pixel that is solid in both. Pictures of different pixel formats cannot be
// compared pixel by pixel and count as overlapping wherever their rectangles
// overlap.
bool MasksOverlap(const TPixelMask& a, SDL_Point a_at, const TPixelMask& b, SDL_Point b_at);

}  // namespace platform

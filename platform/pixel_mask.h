#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

// Which pixels of a decoded picture are not its key colour, kept apart from
// the display surfaces so that collision tests never read video memory and
// the display surfaces can stay colour-keyed and RLE-encoded.
class TPixelMask {
public:
    TPixelMask() = default;
    // key_rgb is 0xRRGGBB, compared with each pixel's colour in the picture's
    // own format.
    TPixelMask(const SDL_Surface& picture, std::uint32_t key_rgb);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Bits per pixel of the picture the mask was made from.
    int BitsPerPixel() const { return bits_per_pixel_; }
    bool Solid(int x, int y) const { return solid_[static_cast<std::size_t>(y) * width_ + x] != 0; }

private:
    int width_ = 0;
    int height_ = 0;
    int bits_per_pixel_ = 0;
    std::vector<std::uint8_t> solid_;
};

// Whether two pictures placed with their top-left corners at a and b share a
// pixel that is solid in both. Pictures of different pixel formats cannot be
// compared pixel by pixel and count as overlapping wherever their rectangles
// overlap.
bool MasksOverlap(const TPixelMask& a, SDL_Point a_at, const TPixelMask& b, SDL_Point b_at);

}  // namespace platform

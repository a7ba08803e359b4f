/*
 * Records, for each pixel of a picture, whether it differs from a key colour, and tests two such
 * records for a pixel that is solid in both at given placements. The flags are kept row-major at y
 * * width + x, beside the source's bits per pixel, which decides whether two masks are compared
 * pixel by pixel at all.
 */
#include "platform/pixel_mask.h"

#include "platform/sdl_handles.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

TPixelMask::TPixelMask(const SDL_Surface& picture, std::uint32_t key_rgb)
    : width_(picture.w), height_(picture.h), bits_per_pixel_(picture.format->BitsPerPixel) {
    // One conversion to a single layout reads every source format alike.
    SurfacePtr rgb{SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&picture), SDL_PIXELFORMAT_XRGB8888, 0)};
    if (!rgb) throw std::runtime_error(SDL_GetError());
    solid_.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * rgb->pitch);
        for (int x = 0; x < width_; ++x)
            solid_[static_cast<std::size_t>(y) * width_ + x] = (row[x] & 0xFFFFFFu) != key_rgb;
    }
}

bool MasksOverlap(const TPixelMask& a, SDL_Point a_at, const TPixelMask& b, SDL_Point b_at) {
    // The overlap of the two rectangles in shared coordinates: a 4x4 at (0,0) and a 4x4 at (2,3)
    // give x from 2 to 4 and y from 3 to 4, two pixels.
    const int left = std::max(a_at.x, b_at.x);
    const int top = std::max(a_at.y, b_at.y);
    const int right = std::min(a_at.x + a.Width(), b_at.x + b.Width());
    const int bottom = std::min(a_at.y + a.Height(), b_at.y + b.Height());
    if (left >= right || top >= bottom) return false;
    if (a.BitsPerPixel() != b.BitsPerPixel()) return true;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (a.Solid(x - a_at.x, y - a_at.y) && b.Solid(x - b_at.x, y - b_at.y)) return true;
    return false;
}

}  // namespace platform

/*
 * Builds a one-bit-a-pixel mask from a drawn-form picture, with a bit set wherever the low 24 bits
 * differ from the key, packed into 64-bit words per row. Overlap tests AND aligned runs of up to
 * 64 pixels over the rectangle two placed masks share.
 */
#include "platform/pictures/pixel_mask.h"

#include <algorithm>
#include <stdexcept>

#include "platform/pictures/decoded_picture.h"

namespace platform {

TPixelMask::TPixelMask(const SDL_Surface& picture, std::uint32_t key_rgb, int source_bits)
    : width_(picture.w),
      height_(picture.h),
      bits_per_pixel_(source_bits),
      words_per_row_((static_cast<std::size_t>(picture.w) + 63) / 64) {
    if (picture.format->format != kDrawnPictureFormat)
        throw std::logic_error("a pixel mask is made from a picture in the drawn form");
    bits_.assign(words_per_row_ * static_cast<std::size_t>(height_), 0);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(picture.pixels) +
            static_cast<std::ptrdiff_t>(y) * picture.pitch);
        std::uint64_t* out = bits_.data() + static_cast<std::size_t>(y) * words_per_row_;
        for (int x0 = 0; x0 < width_; x0 += 64) {
            const int n = std::min(64, width_ - x0);
            std::uint64_t word = 0;
            for (int i = 0; i < n; ++i)
                word |= std::uint64_t{(row[x0 + i] & 0xFFFFFFu) != key_rgb} << i;
            out[x0 / 64] = word;
        }
    }
}

std::uint64_t TPixelMask::Bits(int x, int y, int count) const {
    const std::uint64_t* row = bits_.data() + static_cast<std::size_t>(y) * words_per_row_;
    const std::size_t word = static_cast<std::size_t>(x) / 64;
    const int offset = x % 64;
    std::uint64_t bits = row[word] >> offset;
    // The bits of the next word are joined in only when one exists. Bits past the width were left
    // zero by the constructor, so they never count as solid.
    if (offset != 0 && word + 1 < words_per_row_) bits |= row[word + 1] << (64 - offset);
    return count == 64 ? bits : bits & ((std::uint64_t{1} << count) - 1);
}

bool MasksOverlap(const TPixelMask& a, SDL_Point a_at, const TPixelMask& b, SDL_Point b_at) {
    const int left = std::max(a_at.x, b_at.x);
    const int top = std::max(a_at.y, b_at.y);
    const int right = std::min(a_at.x + a.Width(), b_at.x + b.Width());
    const int bottom = std::min(a_at.y + a.Height(), b_at.y + b.Height());
    if (left >= right || top >= bottom) return false;
    if (a.BitsPerPixel() != b.BitsPerPixel()) return true;
    // Sixty-four pixels of a row at a time.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; x += 64) {
            const int count = std::min(64, right - x);
            // Each call takes coordinates relative to its own mask's corner, so the same screen
            // pixel lands in the same bit of both words.
            if (a.Bits(x - a_at.x, y - a_at.y, count) & b.Bits(x - b_at.x, y - b_at.y, count))
                return true;
        }
    return false;
}

}  // namespace platform

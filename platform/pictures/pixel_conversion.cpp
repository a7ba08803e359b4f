/*
 * Packs each 32-bit pixel of a drawn-form surface into a 16-bit RGB565 pixel, row by row, stepping
 * through each surface by its own pitch.
 */
#include "platform/pictures/pixel_conversion.h"

#include <cstdint>

namespace platform {

void ConvertDrawnFormToRgb565(SDL_Surface& from, SDL_Surface& to) {
    // Locking brings back the pixels of an RLE-encoded picture.
    if (SDL_LockSurface(&from) != 0) return;
    for (int y = 0; y < from.h; ++y) {
        const auto* in =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * from.pitch);
        auto* out = reinterpret_cast<std::uint16_t*>(static_cast<std::uint8_t*>(to.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * to.pitch);
        for (int x = 0; x < from.w; ++x) {
            const std::uint32_t p = in[x];
            // Moves the top 5 red, 6 green and 5 blue bits into place: 0xFF8040 gives 0xF800 |
            // 0x0400 | 0x08 = 0xFC08.
            out[x] = static_cast<std::uint16_t>((p >> 8 & 0xF800u) | (p >> 5 & 0x07E0u) |
                                                (p >> 3 & 0x001Fu));
        }
    }
    SDL_UnlockSurface(&from);
}

}  // namespace platform

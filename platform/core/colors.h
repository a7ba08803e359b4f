#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// Colours as the game writes them: $00BBGGRR, red in the lowest byte.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF, clRed = 0x0000FF, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clNavy = 0x800000;

constexpr Uint8 RedOf(TColor c) {
    return static_cast<Uint8>(c & 0xFF);
}
constexpr Uint8 GreenOf(TColor c) {
    return static_cast<Uint8>((c >> 8) & 0xFF);
}
constexpr Uint8 BlueOf(TColor c) {
    return static_cast<Uint8>((c >> 16) & 0xFF);
}

inline SDL_Color ToSdlColor(TColor c) {
    return SDL_Color{RedOf(c), GreenOf(c), BlueOf(c), 255};
}

// The pixel value of a colour in a surface's own format.
inline Uint32 MapColor(const SDL_Surface& surface, TColor c) {
    return SDL_MapRGB(surface.format, RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace platform

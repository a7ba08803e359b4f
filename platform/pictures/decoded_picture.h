#pragma once

#include <SDL.h>

#include "platform/core/sdl_handles.h"

namespace platform {

// The form every picture is held in once decoded: 32 bits per pixel, blue,
// green, red, unused byte in memory. It is the desktop's own format, so a
// window or a full screen of 24 or 32 bits draws these pictures as they are.
constexpr Uint32 kDrawnPictureFormat = SDL_PIXELFORMAT_XRGB8888;

// A decoded picture in the drawn form, with the bits per pixel of the file it
// came from (24 for a JPEG picture), which the pixel collision compares.
struct DecodedPicture {
    SurfacePtr surface;
    int source_bits = 0;
};

// Brings a picture of any format into the drawn form, converting only where
// it is not in that form already; source_bits is the picture's own depth.
DecodedPicture InDrawnForm(SurfacePtr picture);

}  // namespace platform

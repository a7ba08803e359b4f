#pragma once

// platform/pictures: picture decoding (BMP, JPEG), picture files, the named
// image list and its items, pixel masks. Uses core.

#include <SDL.h>

#include "platform/pictures/picture_collection.h"

namespace platform {

// The named picture list the sprites draw from. The display calls
// BuildDisplaySurfaces with its pixel format each time it initialises.
class TDXImageList {
  public:
    TPictureCollection Items;

    void BuildDisplaySurfaces(const SDL_PixelFormat& display_format) {
        Items.BuildDisplaySurfaces(display_format.format);
    }
};

}  // namespace platform

/*
 * Brings a surface into the drawn form, converting it only when its format differs; an empty
 * pointer gives an empty result.
 */
#include "platform/pictures/decoded_picture.h"

#include <stdexcept>
#include <string>

namespace platform {

DecodedPicture InDrawnForm(SurfacePtr picture) {
    if (!picture) return {};
    // Read before any conversion, so it is the source's depth, not the drawn form's 32.
    const int bits = picture->format->BitsPerPixel;
    if (picture->format->format == kDrawnPictureFormat) return {std::move(picture), bits};
    SurfacePtr drawn{SDL_ConvertSurfaceFormat(picture.get(), kDrawnPictureFormat, 0)};
    if (!drawn)
        throw std::runtime_error(std::string("Cannot convert a picture: ") + SDL_GetError());
    return {std::move(drawn), bits};
}

}  // namespace platform

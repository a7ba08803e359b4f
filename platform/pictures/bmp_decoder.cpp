#include "platform/pictures/bmp_decoder.h"

#include "platform/pictures/picture_errors.h"

namespace platform {

SurfacePtr DecodeBmp(std::span<const unsigned char> data) {
    SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SurfacePtr picture{source ? SDL_LoadBMP_RW(source, 1) : nullptr};
    if (!picture) throw EInvalidGraphic("Bitmap image is not valid");
    return picture;
}

}  // namespace platform

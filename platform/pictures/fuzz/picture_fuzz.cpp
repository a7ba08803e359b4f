// A picture file as the start-up's loading meets it. A file of either
// extension may hold any bytes, so every input goes through both decoders:
// decoded into the drawn form, its collision mask made for a key colour, and
// its display surfaces built for the 32-bit display and then for the 16-bit
// one (converted from the RLE-encoded first, as at a second initialisation).
// A picture that cannot be decoded raises the decoders' own errors; anything
// else that escapes is a fault, and so is a picture that asks for more memory
// or time than the run's limits allow.

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "platform/core/colors.h"
#include "platform/pictures/picture_collection_item.h"
#include "platform/pictures/picture_errors.h"
#include "platform/pictures/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const bool jpeg : {false, true}) {
        try {
            platform::TPictureCollectionItem item("fuzz", true, platform::clBlack);
            item.SetPicture(platform::DecodePicture({data, size}, jpeg));
            item.BuildDisplaySurface(SDL_PIXELFORMAT_RGB888);
            item.BuildDisplaySurface(SDL_PIXELFORMAT_RGB565);
        } catch (const platform::EInvalidGraphic&) {
        } catch (const platform::EJPEG&) {
        }
    }
    return 0;
}

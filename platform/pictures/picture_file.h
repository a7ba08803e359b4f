#pragma once

#include <span>
#include <string_view>

#include "platform/core/sdl_handles.h"
#include "platform/pictures/decoded_picture.h"

namespace platform {

// Loads a picture file named the way the game names it, with backslashes
// ("data\all_jpg\intro.jpg"), resolved with rtl::MapPath. The decoder follows the extension,
// in any letter case: ".bmp" a bitmap, ".jpg" or ".jpeg" a JPEG picture.
// Raises EFOpenError when the file cannot be opened or read, is not a
// regular file (the open never waits) or is larger than any picture the
// decoders admit (kLargestPictureFileBytes), EInvalidGraphic
// for another extension or a bad bitmap, EJPEG for a bad JPEG picture. The
// picture comes in the drawn form.
DecodedPicture DecodePictureFile(std::string_view literal);
SurfacePtr LoadPicture(std::string_view literal);

// Decodes a picture held in memory, a JPEG picture or a bitmap, into the
// drawn form, with the same errors.
DecodedPicture DecodePicture(std::span<const unsigned char> data, bool jpeg);

}  // namespace platform

#pragma once

#include "platform/sdl_handles.h"

#include <string_view>

namespace platform {

// Loads a picture file named the way the game names it, with backslashes
// ("data\all_jpg\intro.jpg"), resolved with rtl::MapPath. The decoder follows the extension,
// in any letter case: ".bmp" a bitmap, ".jpg" or ".jpeg" a JPEG picture.
// Raises EFOpenError when the file cannot be opened or read, EInvalidGraphic
// for another extension or a bad bitmap, EJPEG for a bad JPEG picture.
SurfacePtr LoadPicture(std::string_view literal);

}  // namespace platform

#pragma once

#include <span>

#include "platform/core/sdl_handles.h"

namespace platform {

// Decodes a Windows bitmap held in memory. The surface keeps the file's own
// pixel format. Data that is not a complete bitmap, or whose header declares
// a picture too big to decode (picture_size_limit.h), raises EInvalidGraphic
// "Bitmap image is not valid".
SurfacePtr DecodeBmp(std::span<const unsigned char> data);

}  // namespace platform

#pragma once

#include <span>

#include "platform/core/sdl_handles.h"

namespace platform {

// Decodes a JPEG picture held in memory through libjpeg straight into the
// drawn form (kDrawnPictureFormat), so it is never converted afterwards; the
// picture's depth is 24 bits. Anything libjpeg cannot decode raises EJPEG with libjpeg's
// message; so does a truncated picture, which libjpeg would otherwise only
// warn about and fill with grey, and so do a header that declares a
// picture too big to decode (picture_size_limit.h) and a progressive picture
// of more than 100 scans.
SurfacePtr DecodeJpeg(std::span<const unsigned char> data);

}  // namespace platform

#pragma once
// Encodes a picture as a baseline JPEG through libjpeg.
#include <cstdint>
#include <vector>

#include "assets/generator/rgb_image.h"

namespace zel_assets {

// Full-resolution colour (no chroma subsampling) keeps thin red and white
// lettering clean. Throws std::runtime_error with libjpeg's message.
std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image, int quality = 92);

}  // namespace zel_assets

#pragma once
// Encodes a picture as an uncompressed 24-bit Windows bitmap.
#include <cstdint>
#include <vector>

#include "assets/generator/rgb_image.h"

namespace zel_assets {

std::vector<std::uint8_t> EncodeBmp(const RgbImage& image);

}  // namespace zel_assets

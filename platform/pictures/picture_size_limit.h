#pragma once

#include <cstdint>

namespace platform {

// The largest picture the decoders accept. The game's pictures are at most
// 800 x 600; a header that declares more than any display could show is
// refused before anything is allocated for it, so a small file cannot ask
// for gigabytes of memory.
constexpr std::int64_t kLargestPictureSide = 8192;
constexpr std::int64_t kLargestPicturePixels = 16'000'000;

// The largest picture file read: the largest picture at 4 bytes a pixel,
// with a megabyte for the headers, palette and markers around it. The
// game's picture files are at most a few megabytes.
constexpr std::int64_t kLargestPictureFileBytes = kLargestPicturePixels * 4 + (1 << 20);

// Whether a picture of the declared width and height (either may be given
// negative, as a bitmap's height is when its rows run top down) is too big.
constexpr bool TooBigToDecode(std::int64_t width, std::int64_t height) {
    const std::int64_t w = width < 0 ? -width : width;
    const std::int64_t h = height < 0 ? -height : height;
    return w > kLargestPictureSide || h > kLargestPictureSide || w * h > kLargestPicturePixels;
}

}  // namespace platform

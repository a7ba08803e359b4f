#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/sdl_handles.h"
#include "platform/core/tests/write_file.h"

namespace platform::testing {

using Bytes = std::vector<unsigned char>;

// A surface of the given SDL pixel format, filled with one 0xRRGGBB colour.
SurfacePtr FilledSurface(int width, int height, std::uint32_t rgb,
                         std::uint32_t format = SDL_PIXELFORMAT_XRGB8888);
// Sets one pixel to a 0xRRGGBB colour.
void PutPixel(SDL_Surface& surface, int x, int y, std::uint32_t rgb);
// The pixel at (x, y) as 0xRRGGBB.
std::uint32_t PixelAt(const SDL_Surface& surface, int x, int y);

// A picture written as a BMP file image by SDL.
Bytes BmpBytes(SDL_Surface& surface);
// A picture as a JPEG file image, compressed by libjpeg at high quality.
Bytes JpegBytes(const SDL_Surface& picture);
// A width x height JPEG of one colour.
Bytes JpegBytes(int width, int height, std::uint32_t rgb);

// The highest bit that a progressive scan of libjpeg's 8-bit encoder may
// leave for later scans.
constexpr int kTopBit = 10;
// A width x height progressive JPEG of one colour whose scan script sends
// the DC coefficients of all components in one scan, then refines every AC
// coefficient of each component alone one bit at a time, from kTopBit down.
// The whole script is kManyScans scans; only its first `scans` are written.
constexpr int kManyScans = 1 + 3 * 63 * (kTopBit + 1);
Bytes ManyScanJpegBytes(int width, int height, int scans = kManyScans);
// The JPEG with its last scan (its tables, its header and its data) sent
// `times` more times before the end of the image: scans of bits the picture
// already holds, which libjpeg decodes again, only warning. So a picture of
// thousands of scans is made in the time of a few.
Bytes WithLastScanRepeated(const Bytes& jpeg, int times);

}  // namespace platform::testing

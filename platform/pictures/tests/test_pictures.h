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

}  // namespace platform::testing

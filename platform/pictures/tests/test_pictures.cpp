#include "platform/pictures/tests/test_pictures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace platform::testing {

SurfacePtr FilledSurface(int width, int height, std::uint32_t rgb, std::uint32_t format) {
    SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format)};
    if (!surface) throw std::runtime_error(SDL_GetError());
    if (SDL_ISPIXELFORMAT_INDEXED(format)) {
        // Index 0 is the fill colour, index 1 white, for PutPixel.
        const SDL_Color colours[2] = {{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255},
                                      {255, 255, 255, 255}};
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
        SDL_FillRect(surface.get(), nullptr, 0);
    } else {
        SDL_FillRect(surface.get(), nullptr,
                     SDL_MapRGB(surface->format, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb)));
    }
    return surface;
}

void PutPixel(SDL_Surface& surface, int x, int y, std::uint32_t rgb) {
    const Uint32 value =
        SDL_ISPIXELFORMAT_INDEXED(surface.format->format)
            ? 1
            : SDL_MapRGB(surface.format, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb));
    SDL_Rect one{x, y, 1, 1};
    SDL_FillRect(&surface, &one, value);
}

std::uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
    const int bpp = surface.format->BytesPerPixel;
    const auto* p = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * bpp;
    Uint32 value = 0;
    switch (bpp) {
        case 1:
            value = *p;
            break;
        case 2:
            value = *reinterpret_cast<const Uint16*>(p);
            break;
        case 3:
            value = Uint32(p[0]) | Uint32(p[1]) << 8 | Uint32(p[2]) << 16;
            break;
        default:
            value = *reinterpret_cast<const Uint32*>(p);
            break;
    }
    Uint8 r, g, b;
    SDL_GetRGB(value, surface.format, &r, &g, &b);
    return std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
}

Bytes BmpBytes(SDL_Surface& surface) {
    Bytes buffer(static_cast<std::size_t>(surface.w) * surface.h * 4 + 2048);
    RWopsPtr out{SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()))};
    if (SDL_SaveBMP_RW(&surface, out.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(out.get())));
    return buffer;
}

Bytes JpegBytes(const SDL_Surface& picture) {
    SurfacePtr rgb{
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&picture), SDL_PIXELFORMAT_RGB24, 0)};
    if (!rgb) throw std::runtime_error(SDL_GetError());
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &data, &size);
    cinfo.image_width = static_cast<JDIMENSION>(rgb->w);
    cinfo.image_height = static_cast<JDIMENSION>(rgb->h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW line = static_cast<JSAMPLE*>(rgb->pixels) +
                        static_cast<std::ptrdiff_t>(cinfo.next_scanline) * rgb->pitch;
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes bytes(data, data + size);
    std::free(data);
    return bytes;
}

Bytes JpegBytes(int width, int height, std::uint32_t rgb) {
    return JpegBytes(*FilledSurface(width, height, rgb, SDL_PIXELFORMAT_RGB24));
}

}  // namespace platform::testing

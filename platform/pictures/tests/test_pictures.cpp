/*
 * Builds test pictures in memory: one-colour SDL surfaces whose pixels are set and read as
 * 0xRRGGBB, and their BMP and JPEG file images. Every JPEG passes through one libjpeg helper that
 * converts the picture to packed RGB and lets the caller adjust the compressor, which the
 * progressive picture uses to install its own scan script. WithLastScanRepeated then edits
 * finished JPEG bytes by walking their marker segments.
 */
#include "platform/pictures/tests/test_pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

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
    // A palette surface keeps the colour in its palette and is filled with index 0; other formats
    // are filled with rgb mapped to their own pixel value.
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
    // On a palette surface every set pixel becomes index 1, white, whatever rgb is.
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
            // Three-byte pixels are assembled byte by byte, with the first byte lowest.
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
    // SDL_RWFromMem cannot grow, so the buffer allows four bytes per pixel plus room for headers:
    // a 10x10 surface gets 400 + 2048 = 2448 bytes. A BMP that does not fit makes the save fail
    // and throw.
    Bytes buffer(static_cast<std::size_t>(surface.w) * surface.h * 4 + 2048);
    RWopsPtr out{SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()))};
    if (SDL_SaveBMP_RW(&surface, out.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
    // The stream's final position is the length written, so the spare room is dropped.
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(out.get())));
    return buffer;
}

namespace {

// The picture compressed by libjpeg at high quality, with whatever settings
// `configure` adds to the defaults.
Bytes Compress(const SDL_Surface& picture,
               const std::function<void(jpeg_compress_struct&)>& configure) {
    // libjpeg is given three 8-bit RGB components per pixel below, so every source format is
    // converted to RGB24 first.
    SurfacePtr rgb{
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&picture), SDL_PIXELFORMAT_RGB24, 0)};
    if (!rgb) throw std::runtime_error(SDL_GetError());
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // libjpeg allocates data and sets size as it writes; the block is copied out and freed at the
    // end.
    jpeg_mem_dest(&cinfo, &data, &size);
    cinfo.image_width = static_cast<JDIMENSION>(rgb->w);
    cinfo.image_height = static_cast<JDIMENSION>(rgb->h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    // configure runs after the defaults and quality are set, so it can override them, and before
    // the start, when libjpeg takes up settings such as a scan script.
    configure(cinfo);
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

// One scan of a progressive script: the components, the coefficients Ss to
// Se, the bit the previous scan of them left off at (Ah, 0 for their first
// scan) and the bit this one leaves off at (Al).
jpeg_scan_info Scan(std::initializer_list<int> components, int from, int to, int ah, int al) {
    jpeg_scan_info scan{};
    scan.comps_in_scan = static_cast<int>(components.size());
    std::copy(components.begin(), components.end(), scan.component_index);
    scan.Ss = from;
    scan.Se = to;
    scan.Ah = ah;
    scan.Al = al;
    return scan;
}

}  // namespace

Bytes JpegBytes(const SDL_Surface& picture) {
    return Compress(picture, [](jpeg_compress_struct&) {});
}

Bytes ManyScanJpegBytes(int width, int height, int scans) {
    std::vector<jpeg_scan_info> script;
    script.push_back(Scan({0, 1, 2}, 0, 0, 0, 0));
    for (int component = 0; component < 3; ++component)
        for (int k = 1; k < 64; ++k) {
            // Each AC coefficient k gets a first scan that leaves bits up to kTopBit for later,
            // then one refinement per bit down to 0, each starting where the previous one stopped:
            // 11 scans per coefficient, 1 + 3 * 63 * 11 = 2080 in all.
            script.push_back(Scan({component}, k, k, 0, kTopBit));
            for (int bit = kTopBit - 1; bit >= 0; --bit)
                script.push_back(Scan({component}, k, k, bit + 1, bit));
        }
    if (scans < 1 || scans > static_cast<int>(script.size()))
        throw std::invalid_argument("no such scan script");
    // Only the first scans are kept, so 12 keeps the DC scan and the 11 scans of component 0's
    // coefficient 1.
    script.resize(static_cast<std::size_t>(scans));
    SurfacePtr picture = FilledSurface(width, height, 0x2050A0, SDL_PIXELFORMAT_RGB24);
    return Compress(*picture, [&script](jpeg_compress_struct& cinfo) {
        cinfo.scan_info = script.data();
        cinfo.num_scans = static_cast<int>(script.size());
    });
}

Bytes JpegBytes(int width, int height, std::uint32_t rgb) {
    return JpegBytes(*FilledSurface(width, height, rgb, SDL_PIXELFORMAT_RGB24));
}

Bytes WithLastScanRepeated(const Bytes& jpeg, int times) {
    constexpr unsigned char kHuffmanTables = 0xC4, kStartOfScan = 0xDA, kEndOfImage = 0xD9;
    const auto marker_at = [&jpeg](std::size_t at) {
        // Each step must land on a 0xFF byte whose code byte still lies inside the data.
        if (at + 1 >= jpeg.size() || jpeg[at] != 0xFF) throw std::invalid_argument("not a JPEG");
        return jpeg[at + 1];
    };
    std::size_t at = 2;  // after the start of the image
    // scan_part is where the current scan's tables or header begin; 0 can mean none yet, since no
    // marker sits before offset 2.
    std::size_t scan_part = 0, last_scan_part = 0;
    for (unsigned char marker; (marker = marker_at(at)) != kEndOfImage;) {
        // Only the first tables or scan header after the previous scan opens a part, so Huffman
        // tables travel with the scan that follows them.
        if ((marker == kHuffmanTables || marker == kStartOfScan) && scan_part == 0) scan_part = at;
        // The big-endian length after the marker counts itself but not the marker: a length of 12
        // at offset 100 moves on to 114. at() throws when the length lies past the end.
        at += 2 + (std::size_t{jpeg.at(at + 2)} << 8 | jpeg.at(at + 3));
        if (marker != kStartOfScan) continue;
        // The entropy-coded data runs to the next marker other than a
        // stuffed 0xFF 0x00 or a restart marker.
        while (at + 1 < jpeg.size() &&
               !(jpeg[at] == 0xFF && jpeg[at + 1] != 0 && (jpeg[at + 1] & 0xF8) != 0xD0))
            ++at;
        last_scan_part = scan_part;
        scan_part = 0;
    }
    if (last_scan_part == 0) throw std::invalid_argument("a JPEG without a scan");
    // The result is the input up to the end-of-image marker at at, then the last scan's part times
    // more, then the marker and the rest; times of 0 or less gives a plain copy.
    Bytes repeated(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(at));
    for (int i = 0; i < times; ++i)
        repeated.insert(repeated.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(last_scan_part),
                        jpeg.begin() + static_cast<std::ptrdiff_t>(at));
    repeated.insert(repeated.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(at), jpeg.end());
    return repeated;
}

}  // namespace platform::testing

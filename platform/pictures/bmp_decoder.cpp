#include "platform/pictures/bmp_decoder.h"

#include <cstddef>
#include <cstdint>

#include "platform/pictures/picture_errors.h"
#include "platform/pictures/picture_size_limit.h"

namespace platform {
namespace {

std::int64_t LittleEndian(std::span<const unsigned char> data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | data[at + i];
    return bytes == 2 ? std::int16_t(value) : std::int32_t(value);
}

// The size the bitmap's header declares is checked before SDL allocates a
// surface of that size. An old OS/2 header (12 bytes) holds 16-bit sides,
// the others 32-bit ones. A header too short to tell is left to SDL, which
// refuses it.
bool DeclaresTooBigAPicture(std::span<const unsigned char> data) {
    constexpr std::size_t kFileHeader = 14;
    if (data.size() < kFileHeader + 4 || data[0] != 'B' || data[1] != 'M') return false;
    const bool os2 = LittleEndian(data, kFileHeader, 4) == 12;
    const int side_bytes = os2 ? 2 : 4;
    if (data.size() < kFileHeader + 4 + 2 * side_bytes) return false;
    const std::int64_t width = LittleEndian(data, kFileHeader + 4, side_bytes);
    const std::int64_t height = LittleEndian(data, kFileHeader + 4 + side_bytes, side_bytes);
    return TooBigToDecode(width, height);
}

}  // namespace

SurfacePtr DecodeBmp(std::span<const unsigned char> data) {
    SurfacePtr picture;
    if (!DeclaresTooBigAPicture(data)) {
        SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        if (source) picture.reset(SDL_LoadBMP_RW(source, 1));
    }
    if (!picture) throw EInvalidGraphic("Bitmap image is not valid");
    return picture;
}

}  // namespace platform

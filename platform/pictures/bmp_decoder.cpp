#include "platform/pictures/bmp_decoder.h"

#include <cstddef>
#include <cstdint>

#include "platform/pictures/picture_errors.h"
#include "platform/pictures/picture_size_limit.h"

namespace platform {
namespace {

std::uint32_t LittleEndian(std::span<const unsigned char> data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | data[at + i];
    return value;
}

// The sides as SDL reads them: an old OS/2 header (12 bytes) holds them as
// unsigned 16-bit numbers, the others as signed 32-bit ones (a negative
// height is a picture whose rows run top down).
std::int64_t Side(std::span<const unsigned char> data, std::size_t at, bool os2) {
    if (os2) return LittleEndian(data, at, 2);
    return std::int32_t(LittleEndian(data, at, 4));
}

// The size the bitmap's header declares is checked before SDL allocates a
// surface of that size, read as SDL reads it. A header too short to tell is
// left to SDL, which refuses it.
bool DeclaresTooBigAPicture(std::span<const unsigned char> data) {
    constexpr std::size_t kFileHeader = 14;
    if (data.size() < kFileHeader + 4 || data[0] != 'B' || data[1] != 'M') return false;
    const bool os2 = LittleEndian(data, kFileHeader, 4) == 12;
    const int side_bytes = os2 ? 2 : 4;
    if (data.size() < kFileHeader + 4 + 2 * side_bytes) return false;
    const std::int64_t width = Side(data, kFileHeader + 4, os2);
    const std::int64_t height = Side(data, kFileHeader + 4 + side_bytes, os2);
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

/*
 * Decodes test pictures into packed RGB rows, top row first: BMP files through SDL, everything
 * else through libjpeg reading from memory. DecodePicture picks the path by extension alone, so
 * any name not ending in ".bmp" goes to libjpeg. libjpeg reports a fatal error through a callback
 * that long-jumps back into DecompressJpeg. That function then destroys the decompressor and
 * returns false. Every failure on either path ends as nullopt rather than an exception.
 */
#include "picture_decoding.h"

#include <SDL.h>

#include <csetjmp>
#include <fstream>
#include <iterator>
#include <memory>

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::optional<DecodedPicture> DecodeBmp(const std::filesystem::path& path) {
    // SurfacePtr frees both surfaces on every return path.
    SurfacePtr loaded(SDL_LoadBMP(path.c_str()));
    if (!loaded) return std::nullopt;
    // Converting to RGB24 gives three bytes a pixel whatever depth the file has, but rows may
    // still carry padding, hence the copy row by row through pitch.
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) return std::nullopt;
    DecodedPicture picture{rgb->w, rgb->h, {}};
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgb->pitch;
        // Copies only width * 3 bytes of each row and drops the padding: a 3-pixel row with pitch
        // 12 gives 9 bytes.
        picture.rgb.insert(picture.rgb.end(), row, row + rgb->w * 3);
    }
    return picture;
}

// The callback casts the pointer to base back to JpegErrors to reach jump, which works because
// base is the first member.
struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
    // libjpeg's error_exit must not return, so control jumps back to the setjmp in DecompressJpeg
    // instead.
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// No C++ object with a destructor lives between setjmp and longjmp here.
bool DecompressJpeg(const std::vector<std::uint8_t>& bytes, DecodedPicture& picture,
                    jpeg_decompress_struct& info, JpegErrors& errors) {
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Requests three-byte RGB output, which the row arithmetic below relies on.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    // Sized before reading, so each scanline is decoded straight into its place in rgb.
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            picture.rgb.data() + static_cast<std::size_t>(info.output_scanline) * picture.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

std::optional<DecodedPicture> DecodeJpeg(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    // An unreadable or empty file is refused here, before libjpeg sees it.
    if (bytes.empty()) return std::nullopt;
    DecodedPicture picture;
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.base);
    // Replaces the default error_exit, which ends the program, with the long jump.
    errors.base.error_exit = OnJpegError;
    if (!DecompressJpeg(bytes, picture, info, errors)) return std::nullopt;
    return picture;
}

}  // namespace

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

std::optional<DecodedPicture> DecodePicture(const std::filesystem::path& path) {
    return path.extension() == ".bmp" ? DecodeBmp(path) : DecodeJpeg(path);
}

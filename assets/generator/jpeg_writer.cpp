/*
 * Encodes an RgbImage into an in-memory JPEG through libjpeg and turns libjpeg's fatal errors into
 * a C++ exception. EncodeJpeg installs an error manager whose exit hook formats the message and
 * longjmps back into Compress. Compress then destroys the compressor and returns false. On success
 * Compress has written the image one row at a time into a buffer that jpeg_mem_dest allocates with
 * malloc. EncodeJpeg takes that buffer over with a free-based deleter before it either throws or
 * copies the bytes into the returned vector.
 */
#include "assets/generator/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace zel_assets {
namespace {

// jpeg_error_mgr must stay the first member, so that the err pointer libjpeg holds can be cast
// back to the whole struct in OnJpegError.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Stands in for libjpeg's error_exit, which must not return, so it saves the text and jumps back
// to the setjmp in Compress.
void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};

// Runs the whole compression between setjmp and the last libjpeg call with no
// C++ object alive in this frame, so a longjmp out of libjpeg skips nothing.
bool Compress(const RgbImage& image, int quality, ErrorManager& errors, jpeg_compress_struct& info,
              unsigned char** buffer, unsigned long* size) {
    // setjmp returns nonzero only when OnJpegError jumps here; the compressor is then destroyed
    // and false is returned.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Sampling factor 1 on every component keeps colour at full resolution; it has to come after
    // jpeg_set_defaults, which would otherwise reset it.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes a non-const row pointer; row y is handed over from its first pixel.
        JSAMPROW row = const_cast<JSAMPROW>(image.Pixel(0, static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image, int quality) {
    ErrorManager errors{};
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    unsigned char* raw = nullptr;
    unsigned long size = 0;
    const bool ok = Compress(image, quality, errors, info, &raw, &size);
    // Taken over before the check, so the buffer is freed on both the throw and the return path.
    std::unique_ptr<unsigned char, FreeDeleter> buffer(raw);
    if (!ok) throw std::runtime_error(std::string("JPEG encoding failed: ") + errors.message);
    // Copies out the size bytes libjpeg reported; the malloc'd buffer is freed when this function
    // returns.
    return std::vector<std::uint8_t>(buffer.get(), buffer.get() + size);
}

}  // namespace zel_assets

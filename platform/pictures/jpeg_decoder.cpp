#include "platform/pictures/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "platform/pictures/decoded_picture.h"
#include "platform/pictures/picture_errors.h"
#include "platform/pictures/picture_size_limit.h"

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace platform {
namespace {

// Everything libjpeg touches lives here, outside the frame that calls
// setjmp: a longjmp out of libjpeg skips C++ destructors, so that frame holds
// no object with one, and nothing it reads after the jump is a local that
// changed since setjmp.
struct JpegJob {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    SDL_Surface* surface;
};

JpegJob* JobOf(j_common_ptr cinfo) {
    return reinterpret_cast<JpegJob*>(reinterpret_cast<char*>(cinfo->err) -
                                      offsetof(JpegJob, errors));
}

// libjpeg's default handler ends the process; ours leaves the decoding with
// the message instead.
[[noreturn]] void LeaveWithMessage(j_common_ptr cinfo) {
    JpegJob* job = JobOf(cinfo);
    (*cinfo->err->format_message)(cinfo, job->message);
    std::longjmp(job->jump, 1);
}

// A picture cut short is only a warning to libjpeg, which fills the missing
// rows with grey; the game must not show such a picture, so it is an error.
void OnMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // trace messages
    if (cinfo->err->msg_code == JWRN_JPEG_EOF) LeaveWithMessage(cinfo);
    ++cinfo->err->num_warnings;
}

void Silent(j_common_ptr) {}

// Each scan of a progressive picture makes libjpeg go over the whole picture
// again, so a file of a few hundred kilobytes whose scans refine the picture
// one bit at a time keeps it busy for seconds. Encoders write about ten
// scans; a picture of more is refused as one that cannot be decoded.
constexpr int kMostScans = 100;

void LimitScans(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (!decompress->progressive_mode || decompress->input_scan_number <= kMostScans) return;
    JpegJob* job = JobOf(cinfo);
    std::snprintf(job->message, sizeof job->message, "JPEG image has too many scans (more than %d)",
                  kMostScans);
    std::longjmp(job->jump, 1);
}

// Returns false with job->message set when libjpeg gave up; job->surface
// then holds whatever was allocated, for the caller to free.
bool RunLibjpeg(JpegJob* job, const unsigned char* data, unsigned long size) {
    job->cinfo.err = jpeg_std_error(&job->errors);
    job->errors.error_exit = LeaveWithMessage;
    job->errors.emit_message = OnMessage;
    job->errors.output_message = Silent;
    if (setjmp(job->jump) != 0) {
        jpeg_destroy_decompress(&job->cinfo);
        return false;
    }
    jpeg_create_decompress(&job->cinfo);
    job->progress.progress_monitor = LimitScans;
    job->cinfo.progress = &job->progress;
    jpeg_mem_src(&job->cinfo, const_cast<unsigned char*>(data), size);
    jpeg_read_header(&job->cinfo, TRUE);
    // Refused before libjpeg or SDL allocate anything of the declared size.
    if (TooBigToDecode(job->cinfo.image_width, job->cinfo.image_height)) {
        std::snprintf(job->message, sizeof job->message, "JPEG image is too big (%u x %u pixels)",
                      job->cinfo.image_width, job->cinfo.image_height);
        jpeg_destroy_decompress(&job->cinfo);
        return false;
    }
    // Blue, green, red and a filler byte: the drawn form's byte order.
    job->cinfo.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&job->cinfo);
    job->surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(job->cinfo.output_width),
                                                  static_cast<int>(job->cinfo.output_height), 32,
                                                  kDrawnPictureFormat);
    if (job->surface == nullptr) {
        std::snprintf(job->message, sizeof job->message, "%s", SDL_GetError());
        jpeg_destroy_decompress(&job->cinfo);
        return false;
    }
    while (job->cinfo.output_scanline < job->cinfo.output_height) {
        JSAMPROW row =
            static_cast<JSAMPROW>(job->surface->pixels) +
            static_cast<std::ptrdiff_t>(job->cinfo.output_scanline) * job->surface->pitch;
        jpeg_read_scanlines(&job->cinfo, &row, 1);
    }
    jpeg_finish_decompress(&job->cinfo);
    jpeg_destroy_decompress(&job->cinfo);
    return true;
}

}  // namespace

SurfacePtr DecodeJpeg(std::span<const unsigned char> data) {
    // libjpeg reads a source of no bytes as an error of its own, but a null
    // pointer must not reach it.
    static const unsigned char kNothing = 0;
    const unsigned char* bytes = data.empty() ? &kNothing : data.data();
    auto job = std::make_unique<JpegJob>();
    const bool decoded = RunLibjpeg(job.get(), bytes, static_cast<unsigned long>(data.size()));
    SurfacePtr picture{job->surface};
    if (!decoded) throw EJPEG(job->message);
    return picture;
}

}  // namespace platform

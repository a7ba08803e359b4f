#include "platform/pictures/picture_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/picture_errors.h"
#include "rtl/dos_path.h"

namespace platform {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void CannotOpen(std::string_view literal, int error) {
    throw EFOpenError("Cannot open file \"" + std::string(literal) + "\". " + std::strerror(error));
}

std::vector<unsigned char> ReadWholeFile(std::string_view literal) {
    const std::string path = rtl::MapPath(literal).string();
    FilePtr file{std::fopen(path.c_str(), "rb")};
    if (!file) CannotOpen(literal, errno);
    std::vector<unsigned char> bytes;
    unsigned char chunk[64 * 1024];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < sizeof chunk) break;
    }
    // A folder opens on Linux and fails at the first read.
    if (std::ferror(file.get())) CannotOpen(literal, errno);
    return bytes;
}

std::string LowerExtension(std::string_view literal) {
    const std::size_t dot = literal.find_last_of('.');
    const std::size_t slash = literal.find_last_of("\\/");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string extension(literal.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

DecodedPicture DecodePicture(std::span<const unsigned char> data, bool jpeg) {
    if (jpeg) return {DecodeJpeg(data), 24};
    return InDrawnForm(DecodeBmp(data));
}

DecodedPicture DecodePictureFile(std::string_view literal) {
    const std::string extension = LowerExtension(literal);
    const bool bitmap = extension == ".bmp";
    const bool jpeg = extension == ".jpg" || extension == ".jpeg";
    if (!bitmap && !jpeg)
        throw EInvalidGraphic("Unknown picture file extension (" + extension + ")");
    const std::vector<unsigned char> bytes = ReadWholeFile(literal);
    return DecodePicture(bytes, jpeg);
}

SurfacePtr LoadPicture(std::string_view literal) {
    return DecodePictureFile(literal).surface;
}

}  // namespace platform

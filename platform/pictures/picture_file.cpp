#include "platform/pictures/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/picture_errors.h"
#include "platform/pictures/picture_size_limit.h"
#include "rtl/dos_path.h"
#include "rtl/regular_file.h"
#include "rtl/unique_fd.h"

namespace platform {
namespace {

[[noreturn]] void CannotOpen(std::string_view literal, int error) {
    throw EFOpenError("Cannot open file \"" + std::string(literal) + "\". " + std::strerror(error));
}

// Only a regular file is read, and its open never waits: a FIFO, a device or
// a folder in place of a picture is refused like a file that cannot be
// opened, instead of holding the loading for ever or reading without end. A
// file larger than any picture the decoders admit is refused before any of
// it is read (EFBIG, "File too large"), and no more is read than the size it
// had then, so a picture followed by gigabytes costs nothing.
std::vector<unsigned char> ReadWholeFile(std::string_view literal) {
    const rtl::UniqueFd file(rtl::OpenRegularFile(rtl::MapPath(literal), O_RDONLY));
    if (!file) CannotOpen(literal, errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) CannotOpen(literal, errno);
    if (status.st_size > kLargestPictureFileBytes) CannotOpen(literal, EFBIG);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) CannotOpen(literal, errno);
        if (got == 0) break;  // the file has shrunk since
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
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

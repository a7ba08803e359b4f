/*
 * Replaces a file's content with the bytes; testing the stream after close makes a failed open,
 * write or final flush throw.
 */
#include "assets/audio/file_bytes.h"

#include <fstream>
#include <stdexcept>

namespace audio {

void WriteFileBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace audio

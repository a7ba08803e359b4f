/*
 * Writes a byte buffer to a file, first creating any missing parent folders, and reports any
 * failed write as an exception.
 */
#include "assets/generator/file_output.h"

#include <fstream>
#include <stdexcept>

namespace zel_assets {

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    // A failure here is not reported by itself; the open below then fails, and the check after
    // close throws.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close so that failures of the open, the write or the final flush all end in
    // the same exception.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace zel_assets

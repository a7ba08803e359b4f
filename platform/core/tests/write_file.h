#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform::testing {

// Writes a test's file whole, making the folders on its way.
inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace platform::testing

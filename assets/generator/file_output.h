#pragma once
// Writes a generated file, creating its folders.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace zel_assets {

// Throws std::runtime_error naming the path when the file cannot be written.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace zel_assets

#pragma once

#include <filesystem>
#include <vector>

namespace audio {

// Writes the bytes as the whole content of the file; throws
// std::runtime_error naming the file when that fails.
void WriteFileBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);

}  // namespace audio

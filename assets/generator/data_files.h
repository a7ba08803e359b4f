#pragma once
// The two text files the game folder starts with: the settings tool's
// default options and its reset records table (code page 1251, CR LF).
#include <cstdint>
#include <vector>

namespace zel_assets {

std::vector<std::uint8_t> DefaultOptionsFile();
std::vector<std::uint8_t> ResetRecordsFile();

}  // namespace zel_assets

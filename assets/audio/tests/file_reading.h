/*
 * Declares the byte-level readers the audio tests use to check the wave and MP3 files the build
 * wrote.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace audio::testing {

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path);

std::uint32_t Le32(const std::vector<unsigned char>& bytes, std::size_t at);
std::uint16_t Le16(const std::vector<unsigned char>& bytes, std::size_t at);

}  // namespace audio::testing

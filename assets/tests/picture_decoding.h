#pragma once
// Decodes a generated picture the way the game will: BMP through SDL's
// reader, JPEG through libjpeg.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3, top row first
};

// Chooses the decoder by extension; nullopt when the file does not decode.
std::optional<DecodedPicture> DecodePicture(const std::filesystem::path& path);

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

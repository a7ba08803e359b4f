#pragma once
// Draws every picture of the game and writes the data folder, the files
// built into the program and the contact sheet.
#include <filesystem>

namespace zel_assets {

struct OutputFolders {
    std::filesystem::path game_folder;    // gets data/... below it
    std::filesystem::path resources;      // Au1.jpg, Banner.jpg, bos1-3.bmp, pula7.bmp
    std::filesystem::path contact_sheet;  // a PNG file; empty to skip it
};

// Throws std::runtime_error when a file cannot be written.
void GenerateAssets(const OutputFolders& folders);

}  // namespace zel_assets

#pragma once
// One PNG that shows every picture at 1x with its name, for review.
#include <filesystem>
#include <string>
#include <vector>

#include "assets/generator/rgb_image.h"

namespace zel_assets {

struct SheetEntry {
    std::string name;
    RgbImage image;
    bool black_is_clear = false;  // show the key colour as see-through
};

void WriteContactSheet(const std::filesystem::path& path, const std::vector<SheetEntry>& entries);

}  // namespace zel_assets

#pragma once
// Every picture the generator makes: its item name, file, size, format and
// how its transparent parts are keyed.
#include <functional>
#include <string>
#include <vector>

#include "assets/generator/cairo_handles.h"
#include "assets/generator/rgb_image.h"

namespace zel_assets {

enum class Destination {
    kGameFolder,  // a path under the game folder ("data/...")
    kResources,   // a file built into the game program
};
enum class FileFormat { kBmp, kJpeg };

struct PictureSpec {
    std::string name;  // the image-list item or resource name
    std::string file;  // relative path, forward slashes, lower case under data/
    Destination destination = Destination::kGameFolder;
    FileFormat format = FileFormat::kBmp;
    int width = 0;
    int height = 0;
    Keying keying = Keying::kBlackKey;
    std::function<void(cairo_t*)> draw;
};

// In the order of the contact sheet: play pictures first, then the screens.
std::vector<PictureSpec> GamePictures();

}  // namespace zel_assets

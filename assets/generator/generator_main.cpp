// zel_asset_generator <game folder> <resources folder> <contact sheet.png>
#include <cstdio>
#include <exception>

#include "assets/generator/asset_generator.h"

int main(int argc, char** argv) {
    // Exactly three paths are required; anything else prints usage and exits with 2, kept apart
    // from 1, which means generation failed.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <game folder> <resources folder> <contact sheet.png>\n",
                     argv[0]);
        return 2;
    }
    try {
        // Any std::exception from generation becomes a one-line message and exit code 1.
        zel_assets::GenerateAssets({argv[1], argv[2], argv[3]});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}

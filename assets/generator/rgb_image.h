#pragma once
// A finished picture as the game will see it: 8-bit RGB, top row first.
#include <cstdint>
#include <vector>

namespace zel_assets {

class Canvas;

// How a picture's transparent parts reach the game.
enum class Keying {
    kOpaque,    // drawn whole: composited over black
    kBlackKey,  // black is the key colour: the body must never turn exactly black
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3

    const std::uint8_t* Pixel(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
};

// Composites the canvas over black. With kBlackKey every pixel that is at
// least half covered keeps a colour that stays distinct from black even once
// the display reduces it to 16 bits (5-6-5), so no hole shows in a body,
// while the faint near-black tails of glows become clear.
RgbImage Flatten(const Canvas& canvas, Keying keying);

}  // namespace zel_assets

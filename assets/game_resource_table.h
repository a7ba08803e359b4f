#pragma once
// The table of built-in files that embed_resources generates.
#include <cstddef>

namespace zel_assets {

struct GameResourceEntry {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

extern const GameResourceEntry kGameResources[];
extern const std::size_t kGameResourceCount;

}  // namespace zel_assets

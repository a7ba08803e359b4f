#pragma once

#include <string>

namespace platform {

struct FontFile {
    std::string Path;
    int Index = 0;
};

// The font file fontconfig picks for a family name in its regular style: the
// family itself where it is installed, otherwise the system's substitute
// ("Times New Roman" gives the metric-compatible Liberation Serif). Throws
// std::runtime_error when the system has no font at all.
FontFile ResolveFontFamily(const std::string& family);

}  // namespace platform

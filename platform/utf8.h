#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits UTF-8 text into its characters, each a UTF-8 string of its own. A
// malformed byte becomes a character of its own rather than being dropped.
std::vector<std::string> SplitUtf8Characters(std::string_view text);

}  // namespace platform

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One character of UTF-8 text: where it ends and what it is.
struct Utf8Character {
    std::size_t Length = 1;       // its bytes, at least 1
    char32_t CodePoint = 0xFFFD;  // U+FFFD for a malformed byte
};

// The character that starts at byte `pos` of `text` (pos < text.size()). A
// malformed byte is a character of its own.
Utf8Character Utf8CharacterAt(std::string_view text, std::size_t pos);

// Splits UTF-8 text into its characters, each a UTF-8 string of its own. A
// malformed byte becomes a character of its own rather than being dropped.
std::vector<std::string> SplitUtf8Characters(std::string_view text);

}  // namespace platform

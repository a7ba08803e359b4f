#pragma once

#include <string>
#include <string_view>

namespace rtl {

// The data files hold single-byte code page 1251 (Cyrillic) text; the programs
// keep and show UTF-8.

// Every byte maps to one character (0x98, unassigned, to U+0098).
std::string Cp1251ToUtf8(std::string_view bytes);

// Each character that code page 1251 cannot hold, and each byte of invalid
// UTF-8, becomes '?'.
std::string Utf8ToCp1251(std::string_view utf8);

// Whether code page 1251 holds the character; a name entry refuses the others.
bool IsCp1251Representable(char32_t character);

// Whether `utf8` is valid UTF-8 made only of characters code page 1251 holds.
bool IsCp1251Representable(std::string_view utf8);

}  // namespace rtl

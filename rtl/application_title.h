#pragma once

#include <string>
#include <string_view>

namespace rtl {

// Neither program sets a title of its own: the title is the executable's file
// name up to its first full stop, with every letter after the first in lower
// case ("Zel" for the game, "Zelconf" for the settings tool). Message boxes and
// the game's window caption bear it.
std::string ApplicationTitle(std::string_view executable_path);

}  // namespace rtl

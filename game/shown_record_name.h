#pragma once

#include <string>
#include <string_view>

namespace zel {

// The part of a records name (code page 1251) that can show when the
// records table draws it at `x` on the 800-pixel-wide back surface, as UTF-8.
//
// The records file may hold a name of any length, and every byte of it is
// kept, but a line of text shows at most one character per pixel before the
// surface's right edge. NUL bytes and soft hyphens take no room (nothing is
// drawn for them): they are left out, and the bytes after them show. The
// canvas then cuts what it is given to the pixel, so a name of a hundred
// megabytes costs a frame no more than one that fills the line.
std::string ShownRecordName(std::string_view name, int x);

}  // namespace zel

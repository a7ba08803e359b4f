#pragma once

#include <SDL.h>

namespace platform {

// Rectangles that only touch do not overlap. A rectangle of size 0 is a
// point, which overlaps a rectangle only when it lies strictly inside it.
inline bool StrictlyOverlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace platform

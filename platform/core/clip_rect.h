#pragma once

#include <SDL.h>

namespace platform {

// Narrows a surface's clipping to a rectangle for as long as it lives, then
// puts the previous clipping back.
class ClipRect {
  public:
    ClipRect(SDL_Surface& target, SDL_Rect area) : target_(target) {
        SDL_GetClipRect(&target_, &previous_);
        SDL_IntersectRect(&previous_, &area, &area);
        SDL_SetClipRect(&target_, &area);
    }
    ~ClipRect() { SDL_SetClipRect(&target_, &previous_); }
    ClipRect(const ClipRect&) = delete;
    ClipRect& operator=(const ClipRect&) = delete;

  private:
    SDL_Surface& target_;
    SDL_Rect previous_{};
};

}  // namespace platform

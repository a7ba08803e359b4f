/*
 * Both sizes come from the bounds SDL reports for display 0, read afresh on every call into a
 * rectangle that starts zeroed.
 */
#include "platform/display/screen.h"

#include <SDL.h>

namespace platform {
namespace {

SDL_Rect PrimaryBounds() {
    SDL_Rect bounds{0, 0, 0, 0};
    SDL_GetDisplayBounds(0, &bounds);
    return bounds;
}

}  // namespace

int ScreenWidth() {
    return PrimaryBounds().w;
}
int ScreenHeight() {
    return PrimaryBounds().h;
}

}  // namespace platform

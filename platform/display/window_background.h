#pragma once

#include <SDL.h>

namespace platform {

// Has the window system show black, at once and by itself, wherever the
// window comes into view before the program has drawn there: when it is
// mapped, moved onto the screen, enlarged or uncovered. Otherwise X leaves
// such a part as it finds it: what lay on the screen there before, or the
// white of a window manager's frame that grew to the full screen a moment
// before the window did. Blackens what the window shows now as well. Does
// nothing on other video drivers.
void ShowBlackUntilDrawn(SDL_Window* window);

}  // namespace platform

#pragma once

#include <SDL.h>

namespace platform {

// Whether a window manager looks after the window's screen. Without one a
// full-screen request is answered by nobody: SDL then waits a tenth of a
// second for an answer, while a borderless window that covers the screen is
// all that full screen can be there. True where the question has no meaning
// (other video drivers).
bool WindowManagerRunning(SDL_Window* window);

}  // namespace platform

#pragma once

// The Xlib display and window behind an SDL window, for this folder's own
// few Xlib calls.

#include <SDL.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>

namespace platform {

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

// A null display where the window is not on X.
X11Window X11WindowOf(SDL_Window* window);

}  // namespace platform
#endif

/*
 * Gets the Xlib display and window behind an SDL window from SDL's window-manager info.
 */
#include "platform/display/x11_window.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <SDL_syswm.h>

namespace platform {

X11Window X11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the compiled SDL version filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

}  // namespace platform
#endif

/*
 * Finds the X window id behind an SDL window through SDL's window-manager info, or 0 when it is
 * not on X.
 */
#include "platform/forms/tests/x11/x_window_of.h"

#include <SDL_syswm.h>

namespace platform::testing {

rtl::testing::XTestKeyboard::XWindow XWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

}  // namespace platform::testing

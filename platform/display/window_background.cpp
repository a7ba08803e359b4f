#include "platform/display/window_background.h"

#include "platform/display/x11_window.h"

namespace platform {

void ShowBlackUntilDrawn(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const X11Window x = X11WindowOf(window);
    if (!x.display) return;
    // SDL makes its windows without a background, so the X server paints
    // nothing where one comes into view; a background pixel it paints there
    // itself, before any client hears of it.
    XSetWindowBackground(x.display, x.window, BlackPixel(x.display, DefaultScreen(x.display)));
    XClearWindow(x.display, x.window);
    XFlush(x.display);
#else
    (void)window;
#endif
}

}  // namespace platform

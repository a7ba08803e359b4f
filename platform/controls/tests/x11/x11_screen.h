#pragma once

#include <SDL.h>

#include <string>

#include "rtl/tests/x11/x_display.h"

namespace platform::testing {

// A second client of an X server, as another program on the same screen:
// it reads what the screen shows and can put a window of its own over part
// of it.
class X11Screen {
  public:
    // An X window id, as Xlib's Window.
    using XWindow = unsigned long;

    // Throws std::runtime_error when the display cannot be opened.
    explicit X11Screen(const std::string& display_name);
    ~X11Screen();
    X11Screen(const X11Screen&) = delete;
    X11Screen& operator=(const X11Screen&) = delete;

    // The colour shown at a point of the screen, as 0xRRGGBB.
    unsigned long PixelAt(int x, int y) const;
    // Where a window's top-left corner stands on the screen.
    SDL_Point Origin(XWindow window) const;

    // Maps a white window over the given rectangle of the screen, one that
    // no window manager would place (override-redirect), and takes it away.
    void Cover(const SDL_Rect& area);
    void Uncover();
    // Puts the cover below every other window, as a desktop's picture.
    void LowerCover();

  private:
    rtl::testing::XDisplayPtr display_;
    XWindow cover_ = 0;
};

}  // namespace platform::testing

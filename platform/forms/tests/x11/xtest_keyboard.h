#pragma once

#include <SDL.h>

#include <string>

#include "platform/forms/tests/x11/x_display.h"

namespace platform::testing {

// A second client of an X server that types as a player would: through the
// XTEST extension, so a key goes to whichever window the server gives the
// keyboard focus, exactly like a key of a real keyboard.
class XTestKeyboard {
  public:
    // An X window id, as Xlib's Window.
    using XWindow = unsigned long;

    // Throws std::runtime_error when the display or its XTEST is missing.
    explicit XTestKeyboard(const std::string& display_name);
    ~XTestKeyboard();

    // The window that has the keyboard focus now, or 0 for none.
    XWindow FocusWindow() const;
    void MovePointerTo(int x, int y);
    // Presses and releases the key of an X keysym (XK_a, XK_Return).
    void Type(unsigned long keysym);

  private:
    XDisplayPtr display_;
};

// The X window behind an SDL window, or 0 when it is not on X.
XTestKeyboard::XWindow XWindowOf(SDL_Window* window);

}  // namespace platform::testing

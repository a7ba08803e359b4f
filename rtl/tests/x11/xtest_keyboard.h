#pragma once

#include <string>

#include "rtl/tests/x11/x_display.h"

namespace rtl::testing {

// A second client of an X server that types as a player would: through the
// XTEST extension, so a key goes to whichever window the server gives the
// keyboard focus, exactly like a key of a real keyboard.
class XTestKeyboard {
  public:
    // An X window id, as Xlib's Window.
    using XWindow = unsigned long;
    // Where a window stands on the screen: its top-left corner in root
    // coordinates and its size, without a window manager's frame.
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    // Throws std::runtime_error when the display or its XTEST is missing.
    explicit XTestKeyboard(const std::string& display_name);
    ~XTestKeyboard();

    // The window that has the keyboard focus now, or 0 for none.
    XWindow FocusWindow() const;
    // The place of a mapped window, as the X server has it.
    Rect WindowRect(XWindow window) const;
    void MovePointerTo(int x, int y);
    // Presses and releases the key of an X keysym (XK_a, XK_Return).
    void Type(unsigned long keysym);

  private:
    XDisplayPtr display_;
};

}  // namespace rtl::testing

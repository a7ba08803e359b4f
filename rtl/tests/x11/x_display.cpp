/*
 * Opens an X connection by name into an owning pointer whose deleter closes it with XCloseDisplay,
 * so every returned pointer is non-null.
 */
#include "rtl/tests/x11/x_display.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace rtl::testing {

void XDisplayCloser::operator()(_XDisplay* display) const {
    XCloseDisplay(display);
}

XDisplayPtr OpenXDisplay(const std::string& display_name) {
    XDisplayPtr display(XOpenDisplay(display_name.c_str()));
    if (!display) throw std::runtime_error("cannot open the X display " + display_name);
    return display;
}

}  // namespace rtl::testing

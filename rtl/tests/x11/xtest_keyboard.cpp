/*
 * Drives an X server as a second client. The constructor opens the display and refuses one without
 * the XTEST extension. FocusWindow and WindowRect only query the server, while MovePointerTo and
 * Type inject fake events through XTEST. Each injecting call ends with XSync, so the server has
 * handled the events before the call returns.
 */
#include "rtl/tests/x11/xtest_keyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace rtl::testing {

XTestKeyboard::XTestKeyboard(const std::string& display_name)
    : display_(OpenXDisplay(display_name)) {
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_.get(), &event_base, &error_base, &major, &minor))
        throw std::runtime_error("the X display " + display_name + " has no XTEST extension");
}

XTestKeyboard::~XTestKeyboard() = default;

XTestKeyboard::XWindow XTestKeyboard::FocusWindow() const {
    Window focus = 0;
    int revert_to = 0;
    XGetInputFocus(display_.get(), &focus, &revert_to);
    // None and PointerRoot both mean that no window of ours holds the focus.
    return focus == PointerRoot ? 0 : focus;
}

XTestKeyboard::Rect XTestKeyboard::WindowRect(XWindow window) const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_.get(), window, &attributes))
        throw std::runtime_error("the X window " + std::to_string(window) + " is gone");
    Rect rect{0, 0, attributes.width, attributes.height};
    Window child = 0;
    // The origin starts at 0,0. XTranslateCoordinates then overwrites it with the window's own
    // corner as seen from its root window.
    XTranslateCoordinates(display_.get(), window, attributes.root, 0, 0, &rect.x, &rect.y, &child);
    return rect;
}

void XTestKeyboard::MovePointerTo(int x, int y) {
    // Screen -1 moves the pointer on whichever screen it is on now.
    XTestFakeMotionEvent(display_.get(), -1, x, y, CurrentTime);
    XSync(display_.get(), False);
}

void XTestKeyboard::Type(unsigned long keysym) {
    // A keycode of 0 means no key in the current keyboard map produces this keysym.
    const KeyCode code = XKeysymToKeycode(display_.get(), keysym);
    if (code == 0)
        throw std::runtime_error("the X display has no key for keysym " + std::to_string(keysym));
    XTestFakeKeyEvent(display_.get(), code, True, CurrentTime);
    XTestFakeKeyEvent(display_.get(), code, False, CurrentTime);
    XSync(display_.get(), False);
}

}  // namespace rtl::testing

/*
 * Implements X11Screen over its own display connection. PixelAt reads one root-window pixel
 * through XGetImage, and Origin translates a window's corner to root coordinates. Cover,
 * LowerCover and Uncover manage a single white override-redirect window, made on the first Cover
 * and reused after that. Each of them syncs before returning, so a pixel read right after sees the
 * change.
 */
#include "platform/controls/tests/x11/x11_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::testing {

X11Screen::X11Screen(const std::string& display_name)
    : display_(rtl::testing::OpenXDisplay(display_name)) {}

X11Screen::~X11Screen() {
    if (cover_ != 0) XDestroyWindow(display_.get(), cover_);
}

unsigned long X11Screen::PixelAt(int x, int y) const {
    Display* display = display_.get();
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    // ~0ul cannot equal any masked 0xRRGGBB value, so a failed read never matches a colour.
    if (image == nullptr) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

SDL_Point X11Screen::Origin(XWindow window) const {
    Display* display = display_.get();
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
}

void X11Screen::Cover(const SDL_Rect& area) {
    Display* display = display_.get();
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
    // The area is used only when the cover is first made; later calls remap and raise the same
    // window where it already stands.
    if (cover_ == 0)
        cover_ = XCreateWindow(display, DefaultRootWindow(display), area.x, area.y,
                               static_cast<unsigned>(area.w), static_cast<unsigned>(area.h), 0,
                               CopyFromParent, InputOutput, CopyFromParent,
                               CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover_);
    XSync(display, False);
}

void X11Screen::LowerCover() {
    if (cover_ != 0) XLowerWindow(display_.get(), cover_);
    XSync(display_.get(), False);
}

void X11Screen::Uncover() {
    if (cover_ != 0) XUnmapWindow(display_.get(), cover_);
    XSync(display_.get(), False);
}

}  // namespace platform::testing

#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "rtl/tests/x11/x_display.h"

namespace platform::testing {

// A second client of an X server that watches one window as a player's eye
// would: every few milliseconds, on a thread of its own, it reads what the
// screen shows inside the window, at one instant with the window's place
// (the server held still meanwhile), and keeps the first pixel there that
// is neither black nor the colour of the expected picture.
class WindowSampler {
  public:
    // An X window id, as Xlib's Window.
    using XWindow = unsigned long;
    struct Stray {
        double ms = 0;  // since sampling began
        int x = 0, y = 0;
        unsigned long color = 0;  // 0xRRGGBB
    };

    // Starts sampling at once; a window not viewable yet is skipped until it
    // is. Throws std::runtime_error without the display or its MIT-SHM.
    WindowSampler(const std::string& display_name, XWindow window, unsigned long picture_color);
    ~WindowSampler();
    WindowSampler(const WindowSampler&) = delete;
    WindowSampler& operator=(const WindowSampler&) = delete;

    // Whether a sample has shown the picture's colour in the window.
    bool PictureSeen() const { return picture_seen_; }
    // Ends the sampling; what follows is read after it.
    void Stop();
    int Samples() const { return samples_; }
    const std::optional<Stray>& FirstStray() const { return first_stray_; }

  private:
    rtl::testing::XDisplayPtr display_;
    XWindow window_;
    unsigned long picture_color_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> picture_seen_{false};
    int samples_ = 0;
    std::optional<Stray> first_stray_;
    std::thread thread_;
};

}  // namespace platform::testing

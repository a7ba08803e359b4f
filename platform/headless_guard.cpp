/*
 * Decides whether the program may start, from the SDL video driver name and one environment
 * variable.
 */
#include "platform/headless_guard.h"

#include <cstdlib>
#include <string_view>

namespace platform {

std::string HeadlessRefusal(const char* video_driver) {
    const std::string_view driver = video_driver ? video_driver : "";
    // A null or empty name is refused just like offscreen and dummy, while any other driver passes
    // at once.
    if (driver != "offscreen" && driver != "dummy" && !driver.empty()) return {};
    const char* allowed = std::getenv("ZEL_HEADLESS_OK");
    if (allowed && std::string_view(allowed) == "1") return {};
    return "No display found (SDL video driver \"" + std::string(driver) +
           "\"): start the program on an X11 or Wayland desktop";
}

}  // namespace platform

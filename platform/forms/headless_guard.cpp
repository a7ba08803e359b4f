/*
 * Refuses SDL's driverless video output (a null, empty, offscreen or dummy driver name) with a
 * message naming the driver, unless AllowHeadlessDrivers has set the file-local flag.
 */
#include "platform/forms/headless_guard.h"

#include <string_view>

namespace platform {
namespace {

bool headless_allowed = false;

}  // namespace

void AllowHeadlessDrivers(bool allowed) {
    headless_allowed = allowed;
}

std::string HeadlessRefusal(const char* video_driver) {
    const std::string_view driver = video_driver ? video_driver : "";
    if (driver != "offscreen" && driver != "dummy" && !driver.empty()) return {};
    if (headless_allowed) return {};
    return "No display found (SDL video driver \"" + std::string(driver) +
           "\"): start the program on an X11 or Wayland desktop";
}

}  // namespace platform

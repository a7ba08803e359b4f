/*
 * Looks for a DRM card or render node under /dev/dri, and otherwise for the first NVIDIA device
 * node.
 */
#include "platform/display/graphics_device.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace platform {

bool HasGraphicsDevice() {
    std::error_code error;
    // An error opening or reading the folder ends the scan and falls through to the NVIDIA check.
    for (std::filesystem::directory_iterator it("/dev/dri", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

}  // namespace platform

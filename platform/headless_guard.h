#pragma once

#include <string>

namespace platform {

// Without a display SDL quietly falls back to a driver that shows nothing, and
// the game would run invisibly. Returns why the program must not start with
// the given video driver, or an empty string when it may. The tests run on
// SDL's dummy driver on purpose and say so with ZEL_HEADLESS_OK=1.
std::string HeadlessRefusal(const char* video_driver);

}  // namespace platform

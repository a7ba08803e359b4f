#pragma once

#include <string>

namespace platform {

// Without a display SDL quietly falls back to a driver that shows nothing, and
// the game would run invisibly. Returns why the program must not start with
// the given video driver, or an empty string when it may.
std::string HeadlessRefusal(const char* video_driver);

// The tests run on SDL's dummy driver on purpose: their fixtures allow it
// before they create an application. The program itself never calls this, so
// nothing outside it (the environment included) can switch the refusal off.
void AllowHeadlessDrivers(bool allowed);

}  // namespace platform

#pragma once

#include <SDL.h>

#include "rtl/tests/x11/xtest_keyboard.h"

namespace platform::testing {

// The X window behind an SDL window, or 0 when it is not on X.
rtl::testing::XTestKeyboard::XWindow XWindowOf(SDL_Window* window);

}  // namespace platform::testing

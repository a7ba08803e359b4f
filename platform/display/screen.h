#pragma once

namespace platform {

// The primary screen's size in pixels.
int ScreenWidth();
int ScreenHeight();

}  // namespace platform

#pragma once

#include <functional>

namespace zel {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct WindowPosition {
    int left = 0;
    int top = 0;
};

// Where the 800 x 600 playfield's window goes on a screen of this size:
// centred, with division truncating toward zero (so a screen smaller than
// the playfield gives a negative corner).
WindowPosition WindowPlacement(ScreenSize screen);

// The primary screen's size, from the platform unless a test put its own
// source in place (nullptr restores the platform's).
ScreenSize PrimaryScreenSize();
void SetScreenSizeSource(std::function<ScreenSize()> source);

}  // namespace zel

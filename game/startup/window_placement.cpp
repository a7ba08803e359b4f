/*
 * Computes the centred window corner and supplies the primary screen's size, taken from the
 * platform unless a replacement function is held in one function-local static.
 */
#include "game/startup/window_placement.h"

#include "platform/display/screen.h"

namespace zel {
namespace {

std::function<ScreenSize()>& ScreenSizeSource() {
    static std::function<ScreenSize()> source;
    return source;
}

}  // namespace

WindowPosition WindowPlacement(ScreenSize screen) {
    return {(screen.width - 800) / 2, (screen.height - 600) / 2};
}

ScreenSize PrimaryScreenSize() {
    // An empty function, as at the start or after nullptr is passed in, falls through to the
    // platform's size.
    if (const auto& source = ScreenSizeSource()) return source();
    return {platform::ScreenWidth(), platform::ScreenHeight()};
}

void SetScreenSizeSource(std::function<ScreenSize()> source) {
    ScreenSizeSource() = std::move(source);
}

}  // namespace zel

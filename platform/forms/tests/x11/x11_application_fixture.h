#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/application.h"
#include "platform/forms/tests/x11/xvfb_server.h"

namespace platform::testing {

// An application on an X server of its own without a window manager.
class X11ApplicationTest : public ::testing::Test {
  protected:
    static constexpr Uint64 kPatienceMs = 5000;

    X11ApplicationTest() {
        // The test runner picks the dummy driver for every test; these need
        // the real X server.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("DISPLAY", server_.DisplayName().c_str(), 1);
        // The forms paint and the display presents through X's own image
        // transfer, not a GL texture: Mesa's software GL is unloaded at exit
        // and leaves memory behind that LeakSanitizer cannot even name.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        app = std::make_unique<platform::TApplication>();
    }

    const std::string& DisplayName() const { return server_.DisplayName(); }

    // Runs the event loop until `done` or until the patience runs out.
    bool RunUntil(const std::function<bool()>& done) {
        const Uint64 deadline = SDL_GetTicks64() + kPatienceMs;
        while (!done()) {
            if (SDL_GetTicks64() > deadline) return false;
            app->RunPass(false);
            SDL_Delay(5);
        }
        return true;
    }

  private:
    XvfbServer server_;

  protected:
    std::unique_ptr<platform::TApplication> app;
};

}  // namespace platform::testing

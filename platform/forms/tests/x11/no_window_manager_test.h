#pragma once

// A test on a real X server without a window manager, which it starts itself
// (Xvfb), with an application on it and a keyboard that types through XTEST.
// There nobody hands the focus on: a window unmapped while it holds the focus
// leaves it to no window at all, and a raised window does not take it.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/tests/x11/run_until.h"
#include "platform/forms/tests/x11/x_window_of.h"
#include "rtl/tests/x11/xtest_keyboard.h"
#include "rtl/tests/x11/xvfb_server.h"

namespace platform::testing {

using rtl::testing::XTestKeyboard;

class NoWindowManagerTest : public ::testing::Test {
  protected:
    NoWindowManagerTest() {
        // The test runner picks the dummy driver for every test; this one
        // needs the real X server.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("DISPLAY", server_.DisplayName().c_str(), 1);
        // The forms paint through X's own image transfer, not a GL texture:
        // Mesa's software GL is unloaded at exit and leaves memory behind
        // that LeakSanitizer cannot even name. The focus does not depend on it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        app = std::make_unique<platform::TApplication>();
        keyboard = std::make_unique<XTestKeyboard>(server_.DisplayName());
    }

    const std::string& DisplayName() const { return server_.DisplayName(); }

    // Runs the event loop until `done` or until the patience runs out.
    bool RunUntil(const std::function<bool()>& done, Uint64 patience_ms = kPatienceMs) {
        return platform::testing::RunUntil(*app, done, patience_ms);
    }

    // Asks the X server only, without running the event loop.
    bool WaitForFocusOn(const platform::TForm& form) {
        const Uint64 deadline = SDL_GetTicks64() + kPatienceMs;
        while (keyboard->FocusWindow() != XWindowOf(form)) {
            if (SDL_GetTicks64() > deadline) return false;
            SDL_Delay(5);
        }
        return true;
    }

    static XTestKeyboard::XWindow XWindowOf(const platform::TForm& form) {
        return platform::testing::XWindowOf(form.Window());
    }

  private:
    rtl::testing::XvfbServer server_;

  protected:
    std::unique_ptr<platform::TApplication> app;
    std::unique_ptr<XTestKeyboard> keyboard;
};

}  // namespace platform::testing

#pragma once

// The event loop of a test on a real X server, run until what the test waits
// for has come about.

#include <SDL.h>

#include <functional>

#include "platform/forms/application.h"

namespace platform::testing {

constexpr Uint64 kPatienceMs = 5000;

// Runs `app`'s event loop until `done` or until the patience runs out.
inline bool RunUntil(TApplication& app, const std::function<bool()>& done,
                     Uint64 patience_ms = kPatienceMs) {
    const Uint64 deadline = SDL_GetTicks64() + patience_ms;
    while (!done()) {
        if (SDL_GetTicks64() > deadline) return false;
        app.RunPass(false);
        SDL_Delay(5);
    }
    return true;
}

}  // namespace platform::testing

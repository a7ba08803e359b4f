#pragma once

#include <memory>

#include "platform/core/clock.h"
#include "platform/forms/application.h"
#include "platform/forms/headless_guard.h"

namespace platform::testing {

// An application on whatever video driver the tests run with, SDL's dummy
// driver included, which the program itself refuses.
inline std::unique_ptr<platform::TApplication> MakeHeadlessApplication(platform::Clock& clock) {
    platform::AllowHeadlessDrivers(true);
    return std::make_unique<platform::TApplication>(clock);
}

}  // namespace platform::testing

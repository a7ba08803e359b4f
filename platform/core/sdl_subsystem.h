#pragma once

#include <SDL.h>

namespace platform {

// One SDL subsystem, started on its own and shut down again when the owner
// goes. Audio, joystick and haptic are each started separately: a combined
// start fails whole when one part fails (no sound device) and would take the
// others with it.
class SdlSubsystem {
  public:
    explicit SdlSubsystem(Uint32 flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    // False when SDL could not start the subsystem (no such device or driver).
    bool Started() const { return started_; }

  private:
    Uint32 flags_;
    bool started_;
};

}  // namespace platform

/*
 * Starts the given SDL subsystems on construction and quits them on destruction only if that start
 * succeeded.
 */
#include "platform/core/sdl_subsystem.h"

namespace platform {

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags), started_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (started_) SDL_QuitSubSystem(flags_);
}

}  // namespace platform

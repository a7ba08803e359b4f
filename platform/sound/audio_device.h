#pragma once

#include <memory>

#include "platform/core/sdl_subsystem.h"

namespace platform {

// SDL's audio and the mixer opened on it, shared by the sound effects and the
// music player and closed when the last of them goes. Without a sound device
// it stays closed and every user goes on silently.
class AudioDevice {
  public:
    static std::shared_ptr<AudioDevice> Acquire();

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return open_; }

  private:
    SdlSubsystem audio_{SDL_INIT_AUDIO};
    bool open_ = false;
};

}  // namespace platform

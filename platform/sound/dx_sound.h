#pragma once

// platform/sound: the audio device, the sound effects and their wave list,
// the music player. Uses core.

#include <memory>

#include "platform/sound/audio_device.h"

namespace platform {

// The sound-effect device. It starts the sound output when it is created;
// without a sound device it stays uninitialised and every sound is skipped.
class TDXSound {
  public:
    TDXSound();

    bool Initialized() const { return device_->IsOpen(); }
    const std::shared_ptr<AudioDevice>& Device() const { return device_; }

  private:
    std::shared_ptr<AudioDevice> device_;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/device_handles.h"
#include "platform/sound/audio_device.h"
#include "platform/sound/dx_sound.h"

namespace platform {

class EWaveCollectionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One named sound: the bytes of a RIFF WAVE file. Every play sounds once, in
// full, alongside any copies of it still sounding.
class TWaveCollectionItem {
  public:
    TWaveCollectionItem(std::string name, std::vector<std::uint8_t> wave,
                        std::shared_ptr<AudioDevice> device);
    TWaveCollectionItem(const TWaveCollectionItem&) = delete;
    TWaveCollectionItem& operator=(const TWaveCollectionItem&) = delete;

    const std::string& Name() const { return name_; }

    // Starts the sound and returns at once. Without a sound device, or when the
    // wave cannot be prepared for it, nothing sounds and nothing is reported.
    void Play();

  private:
    bool Prepare();

    std::string name_;
    std::vector<std::uint8_t> wave_;
    std::shared_ptr<AudioDevice> device_;
    ChunkPtr chunk_;  // prepared on the first play
    bool unplayable_ = false;
};

// The named sounds of a TDXSound, found without regard to case.
class TDXWaveList {
  public:
    explicit TDXWaveList(TDXSound& sound);

    TWaveCollectionItem& Add(std::string name, std::vector<std::uint8_t> wave);
    std::size_t Count() const { return items_.size(); }

    // Raises EWaveCollectionError "Wave '<name>' not found" for a name the
    // list does not hold.
    TWaveCollectionItem& Find(std::string_view name);

  private:
    std::shared_ptr<AudioDevice> device_;
    std::vector<std::unique_ptr<TWaveCollectionItem>> items_;
};

}  // namespace platform

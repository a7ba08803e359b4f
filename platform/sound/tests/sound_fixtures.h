#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/tests/write_file.h"

namespace platform::testing {

// A mono PCM RIFF WAVE file of a sine tone: `bits` 8 or 16.
std::vector<std::uint8_t> MakeWave(int rate, int bits, double seconds);

// The same tone as an MP3 file, encoded by LAME.
std::vector<std::uint8_t> MakeMp3(int rate, double seconds);

// Passes every SDL event to the event hooks, as the application's loop does,
// until `done` holds or `timeout_ms` have passed; returns `done()`.
bool PumpUntil(const std::function<bool()>& done, int timeout_ms);
void PumpFor(int ms);

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform::testing

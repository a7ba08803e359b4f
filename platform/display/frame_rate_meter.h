#pragma once

#include <cstdint>

namespace platform {

// Frames per second, measured over windows of at least one second: when a
// window of 1000 ms or more has passed, the rate becomes that window's frame
// count times 1000 divided by its length, rounded half to even. It reads 0
// until the first window has ended.
class FrameRateMeter {
  public:
    void Restart(std::uint64_t now_ms);
    void CountFrame(std::uint64_t now_ms);
    int FrameRate() const { return frame_rate_; }

  private:
    std::uint64_t window_start_ms_ = 0;
    std::uint64_t frames_ = 0;
    int frame_rate_ = 0;
};

}  // namespace platform

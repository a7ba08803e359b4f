#pragma once

#include <cstdint>

#include "platform/core/clock.h"

namespace platform {

// Keeps frames from coming faster than the display shows them. Presenting
// with vsync already waits for the display; where vsync is not honoured
// (virtual X servers, the dummy driver, drivers that accept it and return at
// once), and for a frame that presents nothing because its picture is shown
// already, the pacer waits out the rest of the display's refresh period, so
// the per-frame rules of the game run at the display's pace in any case.
class FramePacer {
  public:
    explicit FramePacer(Clock& clock) : clock_(clock) {}

    // Refresh rate in Hz; 0 or less (unknown) means 60.
    void SetRefreshRate(int hz);
    std::uint64_t PeriodMicroseconds() const { return period_us_; }
    // Forget the previous frame (after the display was set up anew).
    void Reset() { started_ = false; }
    // Called at the end of each frame, right after its present if it made one.
    void FramePresented();

  private:
    Clock& clock_;
    std::uint64_t period_us_ = 1'000'000 / 60;
    std::uint64_t last_us_ = 0;
    bool started_ = false;
};

}  // namespace platform

#include "platform/display/frame_rate_meter.h"

#include <cmath>

namespace platform {

void FrameRateMeter::Restart(std::uint64_t now_ms) {
    window_start_ms_ = now_ms;
    frames_ = 0;
}

void FrameRateMeter::CountFrame(std::uint64_t now_ms) {
    ++frames_;
    const std::uint64_t length = now_ms - window_start_ms_;
    if (length < 1000) return;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    frame_rate_ = static_cast<int>(
        std::nearbyint(static_cast<double>(frames_) * 1000.0 / static_cast<double>(length)));
    Restart(now_ms);
}

}  // namespace platform

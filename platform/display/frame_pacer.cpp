#include "platform/display/frame_pacer.h"

namespace platform {

void FramePacer::SetRefreshRate(int hz) {
    period_us_ = 1'000'000 / static_cast<std::uint64_t>(hz > 0 ? hz : 60);
}

void FramePacer::FramePresented() {
    const std::uint64_t now = clock_.NowMicroseconds();
    if (!started_) {
        started_ = true;
        last_us_ = now;
        return;
    }
    const std::uint64_t next = last_us_ + period_us_;
    if (now < next) {
        clock_.SleepMicroseconds(next - now);
        // Keep to the cadence rather than to the moment the sleep ended, so
        // oversleeping by a little does not add up over many frames.
        last_us_ = next;
    } else {
        // A slow frame, or a present that waited for the display itself: the
        // next period starts now.
        last_us_ = now;
    }
}

}  // namespace platform

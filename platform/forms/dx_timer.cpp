#include "platform/forms/dx_timer.h"

#include <algorithm>

#include "platform/forms/application.h"

namespace platform {

TDXTimer::TDXTimer(TApplication& application) : application_(application) {
    last_ms_ = application_.GetClock().NowMilliseconds();
    meter_.Restart(last_ms_);
    application_.AddFrameTimer(this);
}

TDXTimer::~TDXTimer() {
    application_.RemoveFrameTimer(this);
}

void TDXTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled_) return;
    // Time spent switched off counts neither for the next frame nor for the rate.
    last_ms_ = application_.GetClock().NowMilliseconds();
    meter_.Restart(last_ms_);
}

void TDXTimer::RunFrame() {
    if (!enabled_ || running_) return;
    // Whole milliseconds of a running clock, so the fractions carry over from
    // frame to frame instead of being lost at each one.
    const std::uint64_t now = application_.GetClock().NowMilliseconds();
    const int lag = static_cast<int>(std::max<std::uint64_t>(now - last_ms_, 1));
    last_ms_ = now;
    meter_.CountFrame(now);
    if (!OnTimer) return;
    running_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running_};
    OnTimer(this, lag);
}

void TDXTimer::ApplicationActiveChanged(bool active) {
    Fire(active ? OnActivate : OnDeactivate, this);
}

}  // namespace platform

#include "platform/forms/timer.h"

#include <algorithm>

#include "platform/forms/application.h"

namespace platform {

TTimer::TTimer(TApplication& application) : application_(application) {
    StartPeriod();
    application_.AddTimer(this);
}

TTimer::~TTimer() {
    application_.RemoveTimer(this);
}

void TTimer::SetInterval(int ms) {
    if (ms == interval_ms_) return;
    interval_ms_ = ms;
    StartPeriod();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) StartPeriod();
}

std::uint64_t TTimer::IntervalMicroseconds() const {
    return static_cast<std::uint64_t>(std::max(interval_ms_, 0)) * 1000;
}

void TTimer::StartPeriod() {
    due_us_ = application_.GetClock().NowMicroseconds() + IntervalMicroseconds();
}

bool TTimer::FireIfDue() {
    if (!enabled_ || interval_ms_ <= 0) return false;
    const std::uint64_t now = application_.GetClock().NowMicroseconds();
    if (now < due_us_) return false;
    // Like a system timer, the ticks keep their own cadence: the next one is
    // due a period after this one was due, so a tick handled late (they are
    // looked at between frames, up to a frame late) does not stretch the
    // period. A tick held up for a whole period or more (a modal dialog, a
    // stalled machine) is not made up in a burst: the next period starts now.
    due_us_ += IntervalMicroseconds();
    if (due_us_ <= now) StartPeriod();
    Fire(OnTimer, this);
    return true;
}

std::uint64_t TTimer::MicrosecondsUntilDue() const {
    const std::uint64_t now = application_.GetClock().NowMicroseconds();
    return due_us_ > now ? due_us_ - now : 0;
}

}  // namespace platform

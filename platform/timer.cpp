/*
 * Runs a repeating callback against the application's clock. Construction sets the first due time
 * and registers the timer with the application, and destruction unregisters it. FireIfDue calls
 * OnTimer once the clock reaches the due time and starts the next period from then.
 */
#include "platform/timer.h"

#include "platform/application.h"

#include <algorithm>

namespace platform {

TTimer::TTimer(TApplication& application) : application_(application) {
    StartPeriod();
    application_.AddTimer(this);
}

TTimer::~TTimer() { application_.RemoveTimer(this); }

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

void TTimer::StartPeriod() {
    // A negative interval counts as 0, so the cast cannot wrap. An interval of 16 ms sets the due
    // time 16000 microseconds ahead.
    due_us_ = application_.GetClock().NowMicroseconds() +
              static_cast<std::uint64_t>(std::max(interval_ms_, 0)) * 1000;
}

bool TTimer::FireIfDue() {
    if (!enabled_ || interval_ms_ <= 0) return false;
    if (application_.GetClock().NowMicroseconds() < due_us_) return false;
    // Like a system timer, a late tick is not made up: the next period starts now.
    StartPeriod();
    // The period restarts before the handler runs, so a period that the handler restarts through
    // SetInterval is not overwritten afterwards.
    Fire(OnTimer, this);
    return true;
}

std::uint64_t TTimer::MicrosecondsUntilDue() const {
    const std::uint64_t now = application_.GetClock().NowMicroseconds();
    return due_us_ > now ? due_us_ - now : 0;
}

}  // namespace platform

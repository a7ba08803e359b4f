#pragma once

#include <cstdint>

#include "platform/core/object.h"

namespace platform {

class TApplication;

// A periodic timer whose ticks the application's event loop delivers, between
// frames and never inside one, each due one Interval after the previous one
// was due. Enabled from creation with an Interval of 100 ms.
class TTimer : public TObject {
  public:
    explicit TTimer(TApplication& application);
    ~TTimer() override;

    int Interval() const { return interval_ms_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Enabling a running timer changes nothing; enabling a stopped one starts
    // a fresh period.
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

    // Called by the event loop: runs OnTimer once if a tick is due.
    bool FireIfDue();
    // Microseconds until the next tick is due, for the event loop's wait.
    std::uint64_t MicrosecondsUntilDue() const;

  private:
    std::uint64_t IntervalMicroseconds() const;
    void StartPeriod();

    TApplication& application_;
    int interval_ms_ = 100;
    bool enabled_ = true;
    std::uint64_t due_us_ = 0;
};

}  // namespace platform

#pragma once

#include <cstdint>

namespace platform {

// The time source of the timers and of the frame pacing. Tests replace it
// with a clock they step by hand, so every timing rule can be checked exactly.
class Clock {
  public:
    virtual ~Clock() = default;
    // Microseconds since an arbitrary fixed moment; never goes back.
    virtual std::uint64_t NowMicroseconds() = 0;
    virtual void SleepMicroseconds(std::uint64_t us) = 0;

    std::uint64_t NowMilliseconds() { return NowMicroseconds() / 1000; }
};

// The process-wide steady clock.
Clock& SystemClock();

// A clock that moves only when told to; sleeping moves it forward.
class SteppedClock : public Clock {
  public:
    std::uint64_t NowMicroseconds() override { return now_us_; }
    void SleepMicroseconds(std::uint64_t us) override {
        now_us_ += us;
        slept_us_ += us;
    }
    void AdvanceMilliseconds(std::uint64_t ms) { now_us_ += ms * 1000; }
    void AdvanceMicroseconds(std::uint64_t us) { now_us_ += us; }
    std::uint64_t SleptMicroseconds() const { return slept_us_; }

  private:
    std::uint64_t now_us_ = 1'000'000;
    std::uint64_t slept_us_ = 0;
};

}  // namespace platform

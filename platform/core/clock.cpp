/*
 * SystemClock hands out one process-wide SteadyClock, built on its first call. It reads
 * microseconds from std::chrono::steady_clock, and its SleepMicroseconds blocks the calling
 * thread.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

class SteadyClock : public Clock {
  public:
    std::uint64_t NowMicroseconds() override {
        using namespace std::chrono;
        return static_cast<std::uint64_t>(
            duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void SleepMicroseconds(std::uint64_t us) override {
        std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
};

}  // namespace

Clock& SystemClock() {
    static SteadyClock clock;
    return clock;
}

}  // namespace platform

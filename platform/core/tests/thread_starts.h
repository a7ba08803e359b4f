#pragma once

#include <atomic>
#include <memory>
#include <ostream>
#include <system_error>
#include <thread>

#include "platform/core/worker_pool.h"

namespace platform::testing {

// How many of the worker threads the system lets a test start.
enum class ThreadStarts { All, OnlyTheFirst, None };

inline void PrintTo(ThreadStarts starts, std::ostream* os) {
    static const char* const kNames[] = {"All", "OnlyTheFirst", "None"};
    *os << kNames[static_cast<int>(starts)];
}

// From now on the worker threads start fail as the system's refusal does:
// all of them, or all after the first one; SetWorkerThreadStarter(nullptr)
// undoes it.
inline void LetThreadsStart(ThreadStarts starts) {
    if (starts == ThreadStarts::All) {
        SetWorkerThreadStarter(nullptr);
        return;
    }
    auto started = std::make_shared<std::atomic<int>>(0);
    const int allowed = starts == ThreadStarts::OnlyTheFirst ? 1 : 0;
    SetWorkerThreadStarter([started, allowed](std::function<void()> body) {
        if ((*started)++ >= allowed)
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(body));
    });
}

}  // namespace platform::testing

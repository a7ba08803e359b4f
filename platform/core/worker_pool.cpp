#include "platform/core/worker_pool.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <system_error>
#include <utility>

namespace platform {
namespace {

std::mutex starter_mutex;
ThreadStarter starter;

std::thread StartThread(std::function<void()> body) {
    ThreadStarter start;
    {
        const std::lock_guard<std::mutex> lock(starter_mutex);
        start = starter;
    }
    if (start) return start(std::move(body));
    return std::thread(std::move(body));
}

// Enough to keep every core of a usual machine busy, counting the caller,
// and never more threads than items.
std::size_t HelperCount(std::size_t items) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min({cores, items, std::size_t{8}}) - (items > 0 ? 1 : 0);
}

}  // namespace

void SetWorkerThreadStarter(ThreadStarter replacement) {
    const std::lock_guard<std::mutex> lock(starter_mutex);
    starter = std::move(replacement);
}

WorkerPool::WorkerPool(std::size_t count, std::function<void(std::size_t)> process)
    : count_(count), process_(std::move(process)) {
    const std::size_t helpers = HelperCount(count_);
    // Reserved first: a thread once started is never dropped while joinable.
    threads_.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) {
        try {
            threads_.push_back(StartThread([this] { Work(); }));
        } catch (const std::system_error&) {
            // The caller works through the items too, so it takes this
            // thread's share.
            break;
        }
    }
}

WorkerPool::~WorkerPool() {
    Stop();
    Join();
}

bool WorkerPool::RunOne() {
    if (stopped_) return false;
    const std::size_t index = next_++;
    if (index >= count_) return false;
    process_(index);
    return true;
}

void WorkerPool::RunAll() {
    while (RunOne()) {
    }
    Join();
}

void WorkerPool::Stop() {
    stopped_ = true;
}

void WorkerPool::Work() {
    while (RunOne()) {
    }
    // SDL keeps an error text per thread; a thread it did not start frees it
    // only when told.
    SDL_TLSCleanup();
}

void WorkerPool::Join() {
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
}

}  // namespace platform

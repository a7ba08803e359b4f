#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace platform {

// Starts a thread running `body`; raises std::system_error when the system
// cannot start one, as std::thread does.
using ThreadStarter = std::function<std::thread(std::function<void()> body)>;

// Replaces the way worker threads are started, so that tests can make a
// start fail; nullptr restores std::thread.
void SetWorkerThreadStarter(ThreadStarter starter);

// Shares the items 0 .. count-1 of one job between a few worker threads and
// the calling thread. Each item is processed once, by whoever claims it
// first, and items are claimed in rising order. The calling thread is one of
// the workers: it processes items through RunOne or RunAll, so a thread that
// could not be started only leaves its share to the caller.
//
// `process` runs on any of the threads and must not throw: it keeps each
// item's result, or error, for the caller to collect in the item's turn.
class WorkerPool {
  public:
    WorkerPool(std::size_t count, std::function<void(std::size_t)> process);
    // Stops and waits for the items under way.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Claims the next item and processes it on the calling thread; false when
    // every item is claimed, or the pool is stopped.
    bool RunOne();
    // Processes the items left on the calling thread, then waits until the
    // workers have finished theirs.
    void RunAll();
    // No item is claimed from now on; those under way finish.
    void Stop();

    // How many threads besides the caller's were started.
    std::size_t Threads() const { return threads_.size(); }

  private:
    void Work();
    void Join();

    const std::size_t count_;
    const std::function<void(std::size_t)> process_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stopped_{false};
    std::vector<std::thread> threads_;
};

}  // namespace platform

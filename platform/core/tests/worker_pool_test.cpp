#include "platform/core/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/core/tests/thread_starts.h"

namespace {

using platform::testing::ThreadStarts;

class WorkerPoolTest : public ::testing::TestWithParam<ThreadStarts> {
  protected:
    void SetUp() override { platform::testing::LetThreadsStart(GetParam()); }
    void TearDown() override { platform::SetWorkerThreadStarter(nullptr); }
};

// Whichever threads start, each item is processed exactly once, and a thread
// that could not be started leaves its share to the caller.
TEST_P(WorkerPoolTest, ProcessesEveryItemOnce) {
    for (const std::size_t count : {0, 1, 3, 500}) {
        SCOPED_TRACE(count);
        platform::testing::LetThreadsStart(GetParam());
        std::vector<std::atomic<int>> processed(count);
        {
            platform::WorkerPool pool(count, [&](std::size_t i) { ++processed[i]; });
            if (GetParam() == ThreadStarts::None) {
                EXPECT_EQ(pool.Threads(), 0u);
            }
            if (GetParam() == ThreadStarts::OnlyTheFirst) {
                EXPECT_LE(pool.Threads(), 1u);
            }
            pool.RunAll();
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(processed[i], 1) << "item " << i;
        }
    }
}

// Stopped, the pool waits only for the items under way: each thread holds
// one, and the items nobody has claimed are never processed.
TEST_P(WorkerPoolTest, StoppedGivesUpTheItemsNotClaimed) {
    constexpr std::size_t kCount = 100;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t started = 0;
    bool released = false;
    std::atomic<std::size_t> processed{0};
    {
        platform::WorkerPool pool(kCount, [&](std::size_t) {
            std::unique_lock<std::mutex> lock(mutex);
            ++started;
            changed.notify_all();
            changed.wait(lock, [&] { return released; });
            ++processed;
        });
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return started == pool.Threads(); });
        }
        pool.Stop();
        EXPECT_FALSE(pool.RunOne());
        const std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    EXPECT_EQ(processed, started);
    EXPECT_LT(processed, kCount);
}

INSTANTIATE_TEST_SUITE_P(Threads, WorkerPoolTest,
                         ::testing::Values(ThreadStarts::All, ThreadStarts::OnlyTheFirst,
                                           ThreadStarts::None));

}  // namespace

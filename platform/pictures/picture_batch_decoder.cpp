#include "platform/pictures/picture_batch_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/pictures/picture_file.h"

namespace platform {
namespace {

// Enough to keep every core of a usual machine busy; a few pictures each.
std::size_t WorkerCount(std::size_t pictures) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min({cores, pictures, std::size_t{8}});
}

}  // namespace

PictureBatchDecoder::PictureBatchDecoder(std::vector<File> files)
    : files_(std::move(files)), results_(files_.size()) {
    const std::size_t count = WorkerCount(files_.size());
    workers_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
}

PictureBatchDecoder::~PictureBatchDecoder() {
    stopping_ = true;
    for (std::thread& worker : workers_) worker.join();
}

void PictureBatchDecoder::Work() {
    // SDL keeps an error text per thread; a thread it did not start frees it
    // only when told.
    struct ReleaseSdlThreadData {
        ~ReleaseSdlThreadData() { SDL_TLSCleanup(); }
    } release;
    for (;;) {
        if (stopping_) return;
        const std::size_t index = next_++;
        if (index >= files_.size()) return;
        Result result;
        try {
            result.picture =
                PreparePicture(DecodePictureFile(files_[index].literal), files_[index].key);
        } catch (...) {
            result.error = std::current_exception();
        }
        result.done = true;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            results_[index] = std::move(result);
        }
        decoded_.notify_all();
    }
}

PreparedPicture PictureBatchDecoder::Take(std::size_t index) {
    if (index >= results_.size()) throw std::out_of_range("no such picture in the batch");
    std::unique_lock<std::mutex> lock(mutex_);
    decoded_.wait(lock, [&] { return results_[index].done; });
    Result result = std::move(results_[index]);
    results_[index] = Result{true, {}, nullptr};
    lock.unlock();
    if (result.error) std::rethrow_exception(result.error);
    return std::move(result.picture);
}

}  // namespace platform

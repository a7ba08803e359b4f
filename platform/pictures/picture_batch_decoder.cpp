#include "platform/pictures/picture_batch_decoder.h"

#include <stdexcept>

#include "platform/pictures/picture_file.h"

namespace platform {

PictureBatchDecoder::PictureBatchDecoder(std::vector<File> files)
    : files_(std::move(files)),
      results_(files_.size()),
      pool_(files_.size(), [this](std::size_t index) { Decode(index); }) {}

void PictureBatchDecoder::Decode(std::size_t index) {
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

bool PictureBatchDecoder::Done(std::size_t index) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return results_[index].done;
}

PreparedPicture PictureBatchDecoder::Take(std::size_t index) {
    if (index >= results_.size()) throw std::out_of_range("no such picture in the batch");
    // Items are claimed in list order, so while this one is not done the
    // caller decodes the next unclaimed one, which is this one or a later
    // one, until a worker has this one under way.
    while (!Done(index) && pool_.RunOne()) {
    }
    std::unique_lock<std::mutex> lock(mutex_);
    decoded_.wait(lock, [&] { return results_[index].done; });
    Result result = std::move(results_[index]);
    results_[index] = Result{true, {}, nullptr};
    lock.unlock();
    if (result.error) std::rethrow_exception(result.error);
    return std::move(result.picture);
}

}  // namespace platform

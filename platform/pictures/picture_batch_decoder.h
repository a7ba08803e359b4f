#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/colors.h"
#include "platform/core/worker_pool.h"
#include "platform/pictures/picture_collection_item.h"

namespace platform {

// Decodes a list of picture files ahead of their use, with their collision
// masks, on the machine's cores, while the caller takes the pictures one by
// one in list order. The
// caller sees each file exactly as DecodePictureFile would have given it at
// that moment: the picture, or the error of that file, raised by Take; so
// whatever the caller does between two pictures happens in the same order as
// with loading one after the other. Nothing of it is shared with the caller
// but the results, handed over under a lock.
class PictureBatchDecoder {
  public:
    // A file by the game's path literal, and the key colour of its item.
    struct File {
        std::string literal;
        TColor key = 0;
    };
    explicit PictureBatchDecoder(std::vector<File> files);
    // Gives up the pictures not yet begun and waits for those under way.
    ~PictureBatchDecoder() = default;
    PictureBatchDecoder(const PictureBatchDecoder&) = delete;
    PictureBatchDecoder& operator=(const PictureBatchDecoder&) = delete;

    // The picture of files[index], decoding on the calling thread while it
    // waits; raises that file's error. Each index is taken once.
    PreparedPicture Take(std::size_t index);

  private:
    struct Result {
        bool done = false;
        PreparedPicture picture;
        std::exception_ptr error;
    };
    void Decode(std::size_t index);
    bool Done(std::size_t index);

    std::vector<File> files_;
    std::vector<Result> results_;
    std::mutex mutex_;
    std::condition_variable decoded_;
    // Last, so that it stops and joins its threads before the rest goes.
    WorkerPool pool_;
};

}  // namespace platform

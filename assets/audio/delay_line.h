#pragma once

#include <cstddef>
#include <vector>

namespace audio {

// Fixed-length delay: Read() gives what was written `length` samples ago.
// Echoes are built from it by feeding part of the output back in.
class DelayLine {
  public:
    explicit DelayLine(std::size_t length) : buffer_(length == 0 ? 1 : length, 0.0) {}

    double Read() const { return buffer_[pos_]; }
    void Write(double x) {
        buffer_[pos_] = x;
        pos_ = (pos_ + 1) % buffer_.size();
    }

  private:
    std::vector<double> buffer_;
    std::size_t pos_ = 0;
};

}  // namespace audio

#pragma once

#include <cstddef>
#include <vector>

namespace audio {

// A stereo buffer one loop long whose positions wrap around: a note that
// rings past the loop's end sounds on at its start, so the loop is seamless
// by construction.
class LoopBuffer {
  public:
    explicit LoopBuffer(std::size_t frames) : left_(frames, 0.0), right_(frames, 0.0) {}

    std::size_t Frames() const { return left_.size(); }

    void Add(std::size_t position, double left, double right) {
        const std::size_t i = position % left_.size();
        left_[i] += left;
        right_[i] += right;
    }

    std::vector<double>& Left() { return left_; }
    std::vector<double>& Right() { return right_; }
    const std::vector<double>& Left() const { return left_; }
    const std::vector<double>& Right() const { return right_; }

  private:
    std::vector<double> left_;
    std::vector<double> right_;
};

}  // namespace audio

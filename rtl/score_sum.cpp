#include "rtl/score_sum.h"

namespace rtl {

int32_t ScoreSum(std::span<const int32_t> scores) {
    // Unsigned arithmetic wraps by definition; the signed view of the result
    // is the two's-complement sum.
    uint32_t sum = 0;
    for (int32_t score : scores) sum += static_cast<uint32_t>(score);
    return static_cast<int32_t>(sum);
}

}  // namespace rtl

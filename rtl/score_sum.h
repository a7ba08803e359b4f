#pragma once

#include <cstdint>
#include <span>

namespace rtl {

// The records' check value: the sum of the scores in 32-bit two's-complement
// arithmetic with wrap-around (a sum past 2147483647 comes out negative).
int32_t ScoreSum(std::span<const int32_t> scores);

}  // namespace rtl

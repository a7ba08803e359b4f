#pragma once

#include <cmath>

namespace zel {

// To the nearest integer, a value exactly halfway going to the even neighbour
// (the default rounding mode): 0.5 gives 0, 1.5 gives 2.
inline long long RoundHalfEven(double value) {
    return std::llrint(value);
}

}  // namespace zel

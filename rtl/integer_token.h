#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rtl {

// Converts one token of an integer line: an optional sign, then decimal
// digits in the signed 32-bit range, or a hexadecimal number introduced by
// '$', 'x' or "0x" (either case) whose value fits in 32 bits, taken as that
// bit pattern and negated after a minus. Anything else gives no value.
std::optional<int32_t> ParseIntegerToken(std::string_view token);

}  // namespace rtl

/*
 * Parses one signed integer token, decimal or hexadecimal, into an int32_t, and gives no value for
 * empty, malformed or out-of-range text. The sign is stripped first, then the prefix chooses the
 * base, and ParseDigits does the digit loop and the range check for both bases.
 */
#include "rtl/integer_token.h"

namespace rtl {
namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accumulates digits of `base` while the value stays at most `limit`.
std::optional<uint64_t> ParseDigits(std::string_view digits, unsigned base, uint64_t limit) {
    // An empty digit run, such as a lone sign or a bare "$", gives no value.
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || static_cast<unsigned>(digit) >= base) return std::nullopt;
        value = value * base + static_cast<unsigned>(digit);
        // Checking after every digit keeps the value far inside 64 bits: limit is at most 2^32 -
        // 1, and one more digit multiplies by at most 16.
        if (value > limit) return std::nullopt;
    }
    return value;
}

// The length of a hexadecimal prefix at the start of `text`, 0 for none.
std::size_t HexPrefixLength(std::string_view text) {
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
    if (text.starts_with("0x") || text.starts_with("0X")) return 2;
    return 0;
}

}  // namespace

std::optional<int32_t> ParseIntegerToken(std::string_view token) {
    bool negative = false;
    if (token.starts_with('-') || token.starts_with('+')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    if (const std::size_t prefix = HexPrefixLength(token); prefix != 0) {
        const auto pattern = ParseDigits(token.substr(prefix), 16, UINT32_MAX);
        if (!pattern) return std::nullopt;
        const uint32_t bits = static_cast<uint32_t>(*pattern);
        // Hex gives a bit pattern: "$FFFFFFFF" is -1, and "-$1" negates 1 to 0xFFFFFFFF, also -1;
        // negating in unsigned arithmetic wraps instead of overflowing.
        return static_cast<int32_t>(negative ? 0u - bits : bits);
    }
    // A minus allows one more: "-2147483648" has magnitude 2^31, which 0u - bits leaves as
    // 0x80000000, INT32_MIN; "2147483648" without the minus fails.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    const auto magnitude = ParseDigits(token, 10, limit);
    if (!magnitude) return std::nullopt;
    const uint32_t bits = static_cast<uint32_t>(*magnitude);
    return static_cast<int32_t>(negative ? 0u - bits : bits);
}

}  // namespace rtl

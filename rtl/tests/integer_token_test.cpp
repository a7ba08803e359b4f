/*
 * Table tests for ParseIntegerToken: each token maps to the 32-bit value it should give, or to
 * nullopt when it must be refused. The decimal cases cover signs, leading zeros, both ends of
 * int32 and one past each, and malformed tokens. The hexadecimal cases cover the $, x and 0x
 * prefixes in either case.
 */
#include "rtl/integer_token.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct TokenCase {
    const char* token;
    std::optional<int32_t> value;
};

class IntegerTokenTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(IntegerTokenTest, Converts) {
    EXPECT_EQ(rtl::ParseIntegerToken(GetParam().token), GetParam().value) << GetParam().token;
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, IntegerTokenTest,
    ::testing::Values(TokenCase{"16", 16}, TokenCase{"0", 0}, TokenCase{"+5", 5},
                      TokenCase{"-5", -5}, TokenCase{"007", 7}, TokenCase{"2147483647", INT32_MAX},
                      TokenCase{"-2147483648", INT32_MIN}, TokenCase{"2147483648", std::nullopt},
                      TokenCase{"-2147483649", std::nullopt},
                      TokenCase{"99999999999999999999", std::nullopt},
                      TokenCase{"12abc", std::nullopt}, TokenCase{"-", std::nullopt},
                      TokenCase{"+", std::nullopt}, TokenCase{"", std::nullopt},
                      TokenCase{"--1", std::nullopt}, TokenCase{"1.5", std::nullopt}));

// Hex values are read as 32 bits and wrap: $FFFFFFFF is -1 and $80000000 is INT32_MIN. Negating
// $80000000 stays INT32_MIN, while -$FFFFFFFF is 1. Nine digits are refused, as is a sign after
// the prefix.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, IntegerTokenTest,
    ::testing::Values(TokenCase{"$10", 16}, TokenCase{"x10", 16}, TokenCase{"X1f", 31},
                      TokenCase{"0x10", 16}, TokenCase{"0XaB", 171}, TokenCase{"-$10", -16},
                      TokenCase{"+0x10", 16}, TokenCase{"$FFFFFFFF", -1},
                      TokenCase{"$80000000", INT32_MIN}, TokenCase{"-$80000000", INT32_MIN},
                      TokenCase{"-$FFFFFFFF", 1}, TokenCase{"$100000000", std::nullopt},
                      TokenCase{"$", std::nullopt}, TokenCase{"0x", std::nullopt},
                      TokenCase{"$1g", std::nullopt}, TokenCase{"$-1", std::nullopt}));

}  // namespace

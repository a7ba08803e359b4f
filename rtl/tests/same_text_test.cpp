/*
 * Checks rtl::SameText against a table of string pairs, each run in both argument orders. The
 * cases pin down that only ASCII letters fold. Digits, the punctuation next to the letter ranges
 * and non-ASCII bytes compare exactly. Lengths must match, and an embedded NUL is an ordinary byte
 * rather than an end.
 */
#include "rtl/same_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct SameTextCase {
    const char* label;
    std::string_view a;
    std::string_view b;
    bool same;
};

// Gives gtest the case label to print, so a failing case is named instead of dumped as raw bytes.
void PrintTo(const SameTextCase& c, std::ostream* os) {
    *os << c.label;
}

class SameTextTest : public ::testing::TestWithParam<SameTextCase> {};

TEST_P(SameTextTest, IgnoresOnlyTheCaseOfAsciiLetters) {
    const SameTextCase& c = GetParam();
    EXPECT_EQ(rtl::SameText(c.a, c.b), c.same);
    // With the arguments swapped the answer must not change, so a comparison that only folds one
    // side, or only stops at the shorter string, is caught.
    EXPECT_EQ(rtl::SameText(c.b, c.a), c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SameTextTest,
    ::testing::Values(SameTextCase{"equal", "Shoot", "Shoot", true},
                      SameTextCase{"other case", "shoot", "SHOOT", true},
                      SameTextCase{"letters and digits", "Player1", "pLAYER1", true},
                      SameTextCase{"both empty", "", "", true},
                      SameTextCase{"one empty", "", "a", false},
                      SameTextCase{"prefix", "shoot", "shoot1", false},
                      SameTextCase{"other letter", "shoot1", "shoot2", false},
                      // '@' and '`' lie next to 'A' and 'a'; '[' and '{' next to 'Z' and 'z'.
                      SameTextCase{"neighbours of the letters", "@[", "`{", false},
                      // Cyrillic capital and small EN in code page 1251.
                      SameTextCase{"code page 1251 letters", "\xCD", "\xED", false},
                      SameTextCase{"equal non-ASCII bytes", "\xCD\xE8", "\xCD\xE8", true},
                      SameTextCase{"NUL inside", std::string_view("a\0b", 3),
                                   std::string_view("A\0B", 3), true}));

}  // namespace

/*
 * Checks conversion between UTF-8 and the CP1251 code page. It tests fixed samples in both
 * directions, then each of the 256 single bytes against the system's iconv and back again. A table
 * of UTF-8 inputs must either convert or come out with question marks, and single code points are
 * tested for representability. Each table row drives both Utf8ToCp1251 and IsCp1251Representable.
 */
#include "rtl/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

TEST(Cp1251Test, NobodyIsTheFiveBytes) {
    EXPECT_EQ(rtl::Utf8ToCp1251("Никто"), "\xCD\xE8\xEA\xF2\xEE");
    EXPECT_EQ(rtl::Cp1251ToUtf8("\xCD\xE8\xEA\xF2\xEE"), "Никто");
    EXPECT_EQ(rtl::Utf8ToCp1251("Ёё№ A1"), "\xA8\xB8\xB9 A1");
}

// Every byte of the code page decodes as the system's converter has it and
// comes back unchanged.
TEST(Cp1251Test, EveryByteAgreesWithIconvAndRoundTrips) {
    iconv_t cd = ::iconv_open("UTF-8", "CP1251");
    // iconv_open returns (iconv_t)-1 when it cannot open the conversion, so the test stops instead
    // of comparing against a converter it never got.
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (int b = 0; b < 256; ++b) {
        std::string in(1, static_cast<char>(b));
        const std::string utf8 = rtl::Cp1251ToUtf8(in);
        EXPECT_EQ(rtl::Utf8ToCp1251(utf8), in) << "byte " << b;
        char out[8] = {};
        char* in_ptr = in.data();
        char* out_ptr = out;
        std::size_t in_left = 1, out_left = sizeof out;
        // A byte iconv refuses makes it return (size_t)-1; such a byte is still checked for the
        // round trip above but not compared. The 8-byte buffer holds any single character's UTF-8.
        if (::iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<std::size_t>(-1)) {
            EXPECT_EQ(utf8, std::string(out, out_ptr)) << "byte " << b;
        }
    }
    ::iconv_close(cd);
}

// The expected text shows two kinds of loss. A valid code point with no place in the code page
// becomes one '?'. A malformed sequence becomes one '?' per byte: a truncated byte one, the
// overlong pair two, the surrogate three, the beyond-range sequence four.
struct Utf8Case {
    const char* name;
    std::string utf8;
    std::string cp1251;
    bool representable;
};

// Lets gtest name a failing row by its name instead of printing the struct's raw bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

class Cp1251FromUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Cp1251FromUtf8Test, ConvertsOrMarksWithQuestionMark) {
    EXPECT_EQ(rtl::Utf8ToCp1251(GetParam().utf8), GetParam().cp1251);
    EXPECT_EQ(rtl::IsCp1251Representable(std::string_view(GetParam().utf8)),
              GetParam().representable);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Cp1251FromUtf8Test,
    ::testing::Values(Utf8Case{"Empty", "", "", true}, Utf8Case{"Euro", "\u20AC", "\x88", true},
                      Utf8Case{"Chinese", "a\u4E2Db", "a?b", false},
                      Utf8Case{"Emoji", "\U0001F600", "?", false},
                      Utf8Case{"Umlaut", "\u00E4", "?", false},
                      Utf8Case{"LoneContinuation", "\x80z", "?z", false},
                      Utf8Case{"TruncatedSequence", "\xD0", "?", false},
                      Utf8Case{"Overlong", "\xC0\xAF", "??", false},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", "???", false},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", "????", false}));

TEST(Cp1251Test, SingleCharacters) {
    EXPECT_TRUE(rtl::IsCp1251Representable(U'Я'));
    EXPECT_TRUE(rtl::IsCp1251Representable(U'~'));
    EXPECT_FALSE(rtl::IsCp1251Representable(U'ä'));
    // 0x110000 is one past the last Unicode code point, so it is refused like an unmappable
    // character.
    EXPECT_FALSE(rtl::IsCp1251Representable(char32_t{0x110000}));
}

}  // namespace

/*
 * Feeds files of chosen bytes to rtl::TextFile's reading calls and compares the values returned
 * and the error kept with a table. Each case writes its bytes, opens with Reset and runs its
 * script of I, T and N steps in order. It closes the file before comparing, so a wrong result
 * shows as the whole vector. A failed integer read returns 0 and keeps kInvalidNumericInput rather
 * than throwing, and reading past the end gives 0 or "" with no error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rtl/in_out_error.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/tests/working_folder.h"
#include "rtl/text_file.h"

namespace {

// A name far longer than anything else in its file.
const std::string kLongName(100000, 'x');

// A file's bytes, then a script of operations on it: 'I' read integer,
// 'T' read text, 'N' next line. `results` holds what each I and T gives.
struct ReadCase {
    const char* name;
    std::string content;
    std::string script;
    std::vector<std::string> results;
    // The error expected to be kept once the script ends; 0 for none.
    int kept = 0;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class TextFileReadTest : public ::testing::TestWithParam<ReadCase> {
  protected:
    void SetUp() override { rtl::ClearKeptInOutError(); }
    // Clearing after each case as well keeps an error one case left kept from reaching the next.
    void TearDown() override { rtl::ClearKeptInOutError(); }
    rtl::testing::WorkingFolder folder_;
};

TEST_P(TextFileReadTest, FollowsTheReadingRules) {
    const ReadCase& c = GetParam();
    rtl::testing::WriteBytes("data/all_zel/res.zel", c.content);
    rtl::TextFile f;
    f.AssignFile("data\\all_zel\\res.zel");
    f.Reset();
    std::vector<std::string> results;
    for (char op : c.script) {
        // Integers go through std::to_string, so both kinds of result compare in one vector of
        // strings.
        if (op == 'I') results.push_back(std::to_string(f.ReadInteger()));
        if (op == 'T') results.push_back(f.ReadText());
        if (op == 'N') f.NextLine();
    }
    f.CloseFile();
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(rtl::KeptInOutError(), c.kept);
}

// "$10" and "0x10" both read as hexadecimal and give 16. 2147483648 is one past INT32_MAX, so it
// gives 0 and the kept error, while -2147483648 fits. In TokenAtMost32Bytes the 34-byte "00…016"
// is cut after 32 bytes: the first read gives 0, the second 16.
INSTANTIATE_TEST_SUITE_P(
    Integers, TextFileReadTest,
    ::testing::Values(
        ReadCase{"BlanksAround", "  16  \r\n", "I", {"16"}},
        ReadCase{"TabsAround", "\t16\t\r\n", "I", {"16"}},
        ReadCase{"WordAfter", "16 word\r\n32\r\n", "INI", {"16", "32"}},
        ReadCase{"Dollar", "$10\r\n", "I", {"16"}}, ReadCase{"ZeroX", "0x10\r\n", "I", {"16"}},
        ReadCase{"Plus", "+5\r\n", "I", {"5"}},
        ReadCase{"Lowest", "-2147483648\r\n", "I", {"-2147483648"}},
        ReadCase{"OutOfRange", "2147483648\r\n", "I", {"0"}, rtl::kInvalidNumericInput},
        ReadCase{"TrailingLetters", "12abc\r\n7\r\n", "INI", {"0", "7"}, rtl::kInvalidNumericInput},
        ReadCase{"BlankLinesPassedOver", "\r\n\r\n16\r\n", "I", {"16"}},
        ReadCase{"BlankLineShiftsLaterReads", "1\r\n\r\n2\r\n3\r\n", "ININI", {"1", "2", "3"}},
        ReadCase{"TokenAtMost32Bytes", std::string(32, '0') + "16\r\n", "II", {"0", "16"}},
        ReadCase{"LastLineWithoutLineEnd", "5", "INI", {"5", "0"}},
        ReadCase{"EmptyFile", "", "IITNI", {"0", "0", "", "0"}}));

// A line ends at CR LF or at LF alone, and a lone CR is an ordinary byte. Byte 26 ends every kind
// of read as the end of file would. A 100000-byte line comes back whole, and ReadText leaves its
// line end unread, so a second ReadText on that line gives "" until NextLine.
INSTANTIATE_TEST_SUITE_P(
    Lines, TextFileReadTest,
    ::testing::Values(
        ReadCase{"CrLf", "Name\r\n5\r\n", "TNIN", {"Name", "5"}},
        ReadCase{"LfOnly", "Name\n5\nOther\n7\n", "TNINTNI", {"Name", "5", "Other", "7"}},
        ReadCase{"SpacesKept", "  Vasya  \r\n", "T", {"  Vasya  "}},
        ReadCase{"EmptyName", "\r\n42\r\n", "TNI", {"", "42"}},
        ReadCase{"LoneCrIsOrdinary", "a\rb\r\nc\r\n", "TNT", {"a\rb", "c"}},
        ReadCase{"LoneCrDoesNotEndLineForNextLine", "a\r5\r\n6\r\n", "NI", {"6"}},
        ReadCase{"TextAtEndWithoutLineEnd", "x\r\nlast", "NT", {"last"}},
        ReadCase{"Byte26EndsIntegerRead",
                 "5\r\n\x1A"
                 "7\r\n",
                 "INI",
                 {"5", "0"}},
        ReadCase{"Byte26EndsNextLine", "a\x1A\r\n7\r\n", "NI", {"0"}},
        ReadCase{"Byte26EndsToken",
                 "7\x1A"
                 "8\r\n",
                 "II",
                 {"7", "0"}},
        ReadCase{"NulBytesKept",
                 std::string("\0Vasya\0\r\n5\r\n", 11),
                 "TNI",
                 {std::string("\0Vasya\0", 7), "5"}},
        ReadCase{"LongLineKeepsEveryByte",
                 kLongName + "\r\n5\r\nnext\r\n",
                 "TNINT",
                 {kLongName, "5", "next"}},
        ReadCase{"LongLineAfterShortOnes",
                 "a\r\n" + kLongName + "\r\n7\r\n",
                 "TNTNI",
                 {"a", kLongName, "7"}},
        ReadCase{"LongLineLeavesItsLineEndUnread",
                 kLongName + "\r\nb\r\n",
                 "TTNT",
                 {kLongName, "", "b"}},
        ReadCase{"LongLastLineWithoutLineEnd", "5\r\n" + kLongName, "INTT", {"5", kLongName, ""}}));

}  // namespace

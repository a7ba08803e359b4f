/*
 * Checks the exact bytes rtl::TextFile writes. Each WriteTextLine and WriteIntegerLine ends with
 * CR LF, integers come out in shortest decimal, and names lose any byte that would break a line.
 * It also reads written files back, including the reset records table, whose stored check value
 * must equal rtl::ScoreSum of its ten zero scores.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "rtl/kept_in_out_error.h"
#include "rtl/score_sum.h"
#include "rtl/tests/working_folder.h"
#include "rtl/text_file.h"

namespace {

using rtl::testing::ReadBytes;

class TextFileWriteTest : public ::testing::Test {
  protected:
    void SetUp() override { rtl::ClearKeptInOutError(); }
    void TearDown() override { rtl::ClearKeptInOutError(); }

    void OpenForWriting(const char* literal) {
        file_.AssignFile(literal);
        file_.Rewrite();
    }

    rtl::testing::WorkingFolder folder_;
    rtl::TextFile file_;
};

TEST_F(TextFileWriteTest, ResetRecordsAreThe103Bytes) {
    OpenForWriting("data\\all_zel\\res.zel");
    for (int k = 0; k < 10; ++k) {
        file_.WriteTextLine("\xCD\xE8\xEA\xF2\xEE");
        file_.WriteIntegerLine(0);
    }
    file_.WriteIntegerLine(0);
    file_.CloseFile();

    const std::string bytes = ReadBytes("data/all_zel/res.zel");
    // Ten name lines of 5 bytes plus CR LF make 70, ten "0" lines of 3 bytes make 30, and the
    // check-value line adds 3, giving 103.
    EXPECT_EQ(bytes.size(), 103u);
    EXPECT_EQ(bytes, rtl::testing::ResetRecordsBytes());
    EXPECT_EQ(rtl::KeptInOutError(), 0);
}

TEST_F(TextFileWriteTest, ResetRecordsReadBackAsTenNobodiesThatPassTheCheck) {
    rtl::testing::WriteBytes("data/all_zel/res.zel", rtl::testing::ResetRecordsBytes());
    file_.AssignFile("data\\all_zel\\res.zel");
    file_.Reset();
    std::array<int32_t, 10> scores{};
    for (int32_t& score : scores) {
        EXPECT_EQ(file_.ReadText(), "\xCD\xE8\xEA\xF2\xEE");
        file_.NextLine();
        score = file_.ReadInteger();
        file_.NextLine();
    }
    // The eleventh integer, after the ten name and score pairs, is the stored check value.
    const int32_t stored = file_.ReadInteger();
    file_.CloseFile();
    EXPECT_EQ(scores, (std::array<int32_t, 10>{}));
    EXPECT_EQ(rtl::ScoreSum(scores), stored);
}

TEST_F(TextFileWriteTest, DefaultOptionsAreThe16Bytes) {
    OpenForWriting("data\\all_zel\\opt.zel");
    for (int32_t value : {0, 0, 0, 16, 1}) file_.WriteIntegerLine(value);
    file_.CloseFile();
    // Four one-digit lines of 3 bytes plus "16" and CR LF at 4 make the 16 bytes.
    EXPECT_EQ(ReadBytes("data/all_zel/opt.zel"), "0\r\n0\r\n0\r\n16\r\n1\r\n");
}

TEST_F(TextFileWriteTest, IntegersInShortestDecimalForm) {
    OpenForWriting("data\\all_zel\\res.zel");
    for (int32_t value : {INT32_MIN, -1, 0, 7, INT32_MAX}) file_.WriteIntegerLine(value);
    file_.CloseFile();
    EXPECT_EQ(ReadBytes("data/all_zel/res.zel"), "-2147483648\r\n-1\r\n0\r\n7\r\n2147483647\r\n");
}

TEST_F(TextFileWriteTest, NamesRoundTripUnchanged) {
    const std::array<std::string, 4> names = {"  Vasya  ", "", "a b", "\xCD\xE8\xEA\xF2\xEE"};
    OpenForWriting("data\\all_zel\\res.zel");
    for (const std::string& name : names) {
        file_.WriteTextLine(name);
        file_.WriteIntegerLine(1);
    }
    file_.CloseFile();

    // Reset on the same object reopens the name assigned for the Rewrite, with no AssignFile in
    // between.
    file_.Reset();
    for (const std::string& name : names) {
        EXPECT_EQ(file_.ReadText(), name);
        file_.NextLine();
        EXPECT_EQ(file_.ReadInteger(), 1);
        file_.NextLine();
    }
    file_.CloseFile();
}

TEST_F(TextFileWriteTest, NameNeverBreaksTheLineStructure) {
    OpenForWriting("data\\all_zel\\res.zel");
    file_.WriteTextLine("a\r\nb\rc\nd\x1A");
    file_.WriteIntegerLine(5);
    file_.CloseFile();
    // CR, LF and byte 26 are dropped from the name rather than replaced, so a name can never end
    // its line early or read as the end of file.
    EXPECT_EQ(ReadBytes("data/all_zel/res.zel"), "abcd\r\n5\r\n");
}

}  // namespace

// A write that fails after its open (a full disk, a file-size limit, a rename
// that is refused) fails as an open does: the close throws the file error,
// the old file stays whole, nothing is left behind, and no error is kept for
// the next open.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "rtl/file_size_signal.h"
#include "rtl/file_writer.h"
#include "rtl/in_out_error.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/tests/child_process.h"
#include "rtl/tests/disk_full.h"
#include "rtl/tests/working_folder.h"
#include "rtl/text_file.h"

namespace {

using rtl::testing::kRecordsPath;

// Writes the new records with `before_writing` run after the open; the error
// that the write raised ("" when it landed), then " kept" if an error was
// left for the next open.
std::string WriteNewRecords(const std::function<void()>& before_writing) {
    rtl::TextFile f;
    f.AssignFile(rtl::testing::kRecords);
    std::string error;
    try {
        f.Rewrite();
        before_writing();
        f.WriteTextLine("New");
        f.WriteIntegerLine(7);
        f.CloseFile();
    } catch (const rtl::EInOutError& e) {
        error = e.what();
    }
    return rtl::KeptInOutError() != 0 ? error + " kept" : error;
}

// ulimit -f 0: not one byte may be written.
void NoFileSizeLeft() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

class FailedWriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rtl::ClearKeptInOutError();
        rtl::testing::WriteBytes(kRecordsPath, rtl::testing::kOldRecords);
    }
    void TearDown() override {
        rtl::SetWriteFunction(nullptr);
        rtl::ClearKeptInOutError();
    }

    // The write runs in a child: a file-size limit stays with its process.
    static void ExpectFailedWrite(const std::function<void()>& before_writing,
                                  const char* message) {
        const auto outcome =
            rtl::testing::RunInChild([&] { return WriteNewRecords(before_writing); });
        ASSERT_TRUE(outcome.finished) << "the writer was killed by signal " << outcome.signal;
        EXPECT_EQ(outcome.result, message);
        EXPECT_EQ(rtl::testing::ReadBytes(kRecordsPath), rtl::testing::kOldRecords);
        EXPECT_EQ(rtl::testing::EntriesOf("data/all_zel"), std::vector<std::string>{"res.zel"})
            << "the temporary file goes, freeing its room";
    }

    rtl::testing::WorkingFolder folder_;
};

TEST_F(FailedWriteTest, FullDiskIsIOError28) {
    ExpectFailedWrite([] { rtl::SetWriteFunction(&rtl::testing::DiskFull); }, "I/O error 28");
}

// Past the limit the system would kill a program that does not ignore SIGXFSZ.
TEST_F(FailedWriteTest, FileSizeLimitIsIOError27) {
    ExpectFailedWrite(
        [] {
            rtl::IgnoreFileSizeSignal();
            NoFileSizeLeft();
        },
        "I/O error 27");
}

TEST_F(FailedWriteTest, RenameRefusedIsAccessDenied) {
    // A folder with something in it put in the file's place after the open.
    const auto in_the_way = [] {
        std::filesystem::remove(kRecordsPath);
        std::filesystem::create_directories(std::filesystem::path(kRecordsPath) / "inside");
    };
    EXPECT_EQ(WriteNewRecords(in_the_way), "File access denied");
    EXPECT_TRUE(std::filesystem::is_directory(kRecordsPath));
    EXPECT_EQ(rtl::testing::EntriesOf("data/all_zel"), std::vector<std::string>{"res.zel"});
}

// Once there is room again the same write lands.
TEST_F(FailedWriteTest, TheNextWriteLandsOnceThereIsRoom) {
    EXPECT_EQ(WriteNewRecords([] { rtl::SetWriteFunction(&rtl::testing::DiskFull); }),
              "I/O error 28");
    rtl::SetWriteFunction(nullptr);
    EXPECT_EQ(WriteNewRecords([] {}), "");
    EXPECT_EQ(rtl::testing::ReadBytes(kRecordsPath), "New\r\n7\r\n");
}

// An error kept from reading still comes first, before the file is touched;
// the failed write after it is raised at its close and keeps nothing.
TEST_F(FailedWriteTest, AKeptReadErrorComesBeforeTheWrite) {
    rtl::testing::WriteBytes(kRecordsPath, "12abc\r\n");
    rtl::TextFile f;
    f.AssignFile(rtl::testing::kRecords);
    f.Reset();
    f.ReadInteger();
    f.CloseFile();
    EXPECT_EQ(WriteNewRecords([] {}), "Invalid numeric input");
    EXPECT_EQ(rtl::testing::ReadBytes(kRecordsPath), "12abc\r\n");
    EXPECT_EQ(WriteNewRecords([] { rtl::SetWriteFunction(&rtl::testing::DiskFull); }),
              "I/O error 28");
}

}  // namespace

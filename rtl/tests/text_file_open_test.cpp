/*
 * Exercises how rtl::TextFile opens a file for reading (Reset) and for writing (Rewrite): the
 * rtl::EInOutError message and code each failure raises, how opens of one file by several objects
 * exclude each other, and how a write reaches the disk. Each test runs in a fresh WorkingFolder,
 * with the kept in-out error cleared before and after. The writing tests check that the records
 * file changes only when CloseFile ends a write, and that no other entry is left in the folder.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "rtl/file_writer.h"
#include "rtl/in_out_error.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/tests/working_folder.h"
#include "rtl/text_file.h"
#include "rtl/unique_fd.h"

namespace {

namespace fs = std::filesystem;
using rtl::testing::kOldRecords;
using rtl::testing::kRecords;
using rtl::testing::kRecordsPath;
using rtl::testing::ReadBytes;
using rtl::testing::WriteBytes;

// Writes at most one byte per call, so a writer that does not loop over short writes would lose
// the rest; a size of 0 passes 0 through.
ssize_t OneByteAtATime(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size > 0 ? 1 : 0);
}

class TextFileOpenTest : public ::testing::Test {
  protected:
    void SetUp() override { rtl::ClearKeptInOutError(); }
    void TearDown() override {
        // Undoes any SetWriteFunction a test made, so a swapped writer never reaches the next
        // test.
        rtl::SetWriteFunction(nullptr);
        rtl::ClearKeptInOutError();
    }

    // The error an open raises, with its code; "" when it succeeds.
    template <typename Open>
    static std::string ErrorOf(Open open, int* code = nullptr) {
        // Only EInOutError is caught, and any other exception fails the test. On success `code` is
        // left untouched.
        try {
            open();
        } catch (const rtl::EInOutError& e) {
            if (code) *code = e.ErrorCode;
            return e.what();
        }
        return "";
    }

    // The name is assigned afresh before each open, so one TextFile can be tried several times
    // within a test.
    static std::string ResetError(rtl::TextFile& f, const char* literal = kRecords) {
        f.AssignFile(literal);
        return ErrorOf([&] { f.Reset(); });
    }
    static std::string RewriteError(rtl::TextFile& f, const char* literal = kRecords) {
        f.AssignFile(literal);
        return ErrorOf([&] { f.Rewrite(); });
    }

    static void WriteNewRecords(rtl::TextFile& f) {
        f.WriteTextLine("New");
        f.WriteIntegerLine(7);
        f.CloseFile();
    }

    // Nothing but the records file may be left in the folder (no temporary file).
    static std::vector<std::string> FolderEntries() {
        return rtl::testing::EntriesOf("data/all_zel");
    }

    rtl::testing::WorkingFolder folder_;
};

TEST_F(TextFileOpenTest, MissingFileOrFolder) {
    rtl::TextFile f;
    int code = 0;
    f.AssignFile(kRecords);
    // With the folder present but no file, Reset reports the file as not found; once the folder
    // itself is removed below, both opens report an invalid filename instead.
    EXPECT_EQ(ErrorOf([&] { f.Reset(); }, &code), "File not found");
    EXPECT_EQ(code, rtl::kFileNotFound);

    fs::remove_all("data");
    EXPECT_EQ(ResetError(f), "Invalid filename");
    EXPECT_EQ(RewriteError(f), "Invalid filename");
    EXPECT_FALSE(fs::exists("data")) << "the folder must never be created";
}

TEST_F(TextFileOpenTest, ReadOnlyFileRefusesWritingEvenForRoot) {
    WriteBytes(kRecordsPath, kOldRecords);
    // Only read bits are left. Root's opens ignore permission bits, so under root this refusal can
    // only come from TextFile checking them another way.
    fs::permissions(kRecordsPath,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    rtl::TextFile f;
    int code = 0;
    f.AssignFile(kRecords);
    EXPECT_EQ(ErrorOf([&] { f.Rewrite(); }, &code), "File access denied");
    EXPECT_EQ(code, rtl::kFileAccessDenied);
    EXPECT_EQ(ReadBytes(kRecordsPath), kOldRecords);
    EXPECT_EQ(ResetError(f), "") << "reading a read-only file is allowed";
}

TEST_F(TextFileOpenTest, FolderInPlaceOfTheFileIsAccessDenied) {
    // A directory at the records path must neither read as a missing file nor be replaced; both
    // opens report access denied.
    fs::create_directory(kRecordsPath);
    rtl::TextFile f;
    EXPECT_EQ(ResetError(f), "File access denied");
    EXPECT_EQ(RewriteError(f), "File access denied");
}

TEST_F(TextFileOpenTest, TooManyOpenFiles) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime needs free descriptors of its own (it probes
    // memory through a pipe) and misreports once there are none.
    GTEST_SKIP() << "not under the sanitizers";
#endif
    WriteBytes(kRecordsPath, kOldRecords);
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old_limit), 0);
    rlimit low = old_limit;
    // 64 descriptors are few enough to use up quickly by dup-ing stdin below.
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<rtl::UniqueFd> filler;
    for (;;) {
        rtl::UniqueFd fd(::dup(0));
        if (!fd) break;
        filler.push_back(std::move(fd));
    }
    rtl::TextFile f;
    // Both errors are captured while no descriptor is free and are checked only afterwards.
    const std::string reset_error = ResetError(f);
    const std::string rewrite_error = RewriteError(f);
    // The descriptors are released and the limit restored before any EXPECT runs, so a failure
    // report never starts without free descriptors.
    filler.clear();
    ::setrlimit(RLIMIT_NOFILE, &old_limit);
    EXPECT_EQ(reset_error, "Too many open files");
    EXPECT_EQ(rewrite_error, "Too many open files");
    EXPECT_EQ(ReadBytes(kRecordsPath), kOldRecords);
}

TEST_F(TextFileOpenTest, KeptErrorIsRaisedByTheNextOpenOnceThenCleared) {
    // "12abc" is not a valid integer. ReadInteger keeps kInvalidNumericInput instead of throwing,
    // and CloseFile does not raise it either; the next open raises it.
    WriteBytes(kRecordsPath, "12abc\r\n");
    WriteBytes("data/all_zel/opt.zel", "0\r\n");
    rtl::TextFile records, options;
    ASSERT_EQ(ResetError(records), "");
    records.ReadInteger();
    records.CloseFile();

    int code = 0;
    options.AssignFile("data\\all_zel\\opt.zel");
    EXPECT_EQ(ErrorOf([&] { options.Reset(); }, &code), "Invalid numeric input");
    EXPECT_EQ(code, rtl::kInvalidNumericInput);
    // Raising the kept error cleared it, so the same open now succeeds.
    EXPECT_EQ(ResetError(options, "data\\all_zel\\opt.zel"), "");
}

TEST_F(TextFileOpenTest, KeptErrorRaisedBeforeAnOpenForWritingEmptiesNothing) {
    WriteBytes(kRecordsPath, kOldRecords);
    // The kept error is raised before anything is created or truncated, so the old records stay
    // and no temporary file appears.
    rtl::KeepInOutError(rtl::kInvalidNumericInput);
    rtl::TextFile f;
    EXPECT_EQ(RewriteError(f), "Invalid numeric input");
    EXPECT_EQ(ReadBytes(kRecordsPath), kOldRecords);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"res.zel"});
}

TEST_F(TextFileOpenTest, PartialWritesStillWriteEverything) {
    // At one byte per call the expected 8 bytes take 8 calls. The kept error must stay 0, so short
    // writes are not treated as failures.
    rtl::SetWriteFunction(&OneByteAtATime);
    rtl::TextFile f;
    ASSERT_EQ(RewriteError(f), "");
    WriteNewRecords(f);
    EXPECT_EQ(ReadBytes(kRecordsPath), "New\r\n7\r\n");
    EXPECT_EQ(rtl::KeptInOutError(), 0);
}

TEST_F(TextFileOpenTest, WriteNeverClosedLeavesTheOldFileWhole) {
    WriteBytes(kRecordsPath, kOldRecords);
    {
        rtl::TextFile f;
        // The object goes out of scope mid-write without CloseFile, and "Half" must never reach
        // the records or leave a temporary file.
        ASSERT_EQ(RewriteError(f), "");
        f.WriteTextLine("Half");
    }
    EXPECT_EQ(ReadBytes(kRecordsPath), kOldRecords);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"res.zel"});
}

TEST_F(TextFileOpenTest, RewriteKeepsTheFileMode) {
    WriteBytes(kRecordsPath, kOldRecords);
    ::chmod(kRecordsPath, 0640);
    rtl::TextFile f;
    ASSERT_EQ(RewriteError(f), "");
    WriteNewRecords(f);
    struct stat st {};
    ASSERT_EQ(::stat(kRecordsPath, &st), 0);
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The lower-case backslash name must reach the mixed-case folders and file for reading and for
// writing. The write replaces RES.ZEL rather than adding a lower-case res.zel, leaving one entry.
TEST_F(TextFileOpenTest, PathsMatchWithoutRegardToCase) {
    fs::remove_all("data");
    fs::create_directories("Data/All_Zel");
    WriteBytes("Data/All_Zel/RES.ZEL", kOldRecords);
    rtl::TextFile f;
    ASSERT_EQ(ResetError(f), "");
    EXPECT_EQ(f.ReadText(), "Old");
    f.CloseFile();

    ASSERT_EQ(RewriteError(f), "");
    WriteNewRecords(f);
    EXPECT_EQ(ReadBytes("Data/All_Zel/RES.ZEL"), "New\r\n7\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator("Data/All_Zel"), fs::directory_iterator()), 1);
}

// A writer that reads before it writes holds the writers' lock across its
// read: another writer is refused all the while, a reader is not until the
// write itself begins.
TEST_F(TextFileOpenTest, ALockForRewriteKeepsOtherWritersOutUntilTheRename) {
    WriteBytes(kRecordsPath, kOldRecords);
    rtl::TextFile writer, other, reader;
    writer.AssignFile(kRecords);
    // LockForRewrite takes the writers' lock before any writing: other writers are refused, while
    // readers still see the old content.
    ASSERT_EQ(ErrorOf([&] { writer.LockForRewrite(); }), "");
    EXPECT_EQ(RewriteError(other), "File access denied");
    ASSERT_EQ(ResetError(reader), "");
    EXPECT_EQ(reader.ReadText(), "Old");
    reader.CloseFile();

    // Rewrite after the lock begins the write proper, and from here readers are refused too.
    ASSERT_EQ(ErrorOf([&] { writer.Rewrite(); }), "");
    EXPECT_EQ(ResetError(reader), "File access denied");
    EXPECT_EQ(RewriteError(other), "File access denied");
    WriteNewRecords(writer);
    EXPECT_EQ(ReadBytes(kRecordsPath), "New\r\n7\r\n");
    // Once WriteNewRecords' CloseFile has landed the new content, the lock is gone and another
    // writer gets in.
    EXPECT_EQ(RewriteError(other), "");
    other.CloseFile();
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"res.zel"});
}

// Let go without a write, or with an error kept from the read in between,
// the lock leaves the file and the folder as they were.
TEST_F(TextFileOpenTest, ALockForRewriteGivenUpWritesNothing) {
    // Both ways of giving up the lock are checked, each round on freshly written records.
    for (const bool kept_error : {false, true}) {
        WriteBytes(kRecordsPath, kOldRecords);
        rtl::TextFile writer, other;
        writer.AssignFile(kRecords);
        writer.LockForRewrite();
        if (kept_error) {
            rtl::KeepInOutError(rtl::kInvalidNumericInput);
            // The kept error raised by Rewrite also lets go of the lock, as the last check of the
            // round shows.
            EXPECT_EQ(ErrorOf([&] { writer.Rewrite(); }), "Invalid numeric input");
        } else {
            writer.CloseFile();
        }
        EXPECT_EQ(ReadBytes(kRecordsPath), kOldRecords) << kept_error;
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"res.zel"}) << kept_error;
        EXPECT_EQ(RewriteError(other), "") << "the lock is let go " << kept_error;
    }
}

// Two opens of one file at once: reads share, anything with a write excludes.
struct SharingCase {
    bool first_writes;
    bool second_writes;
    const char* second_error;
};

// Reuses the open test's fixture, with its folder and error clearing, and adds the parameter.
class TextFileSharingTest : public TextFileOpenTest,
                            public ::testing::WithParamInterface<SharingCase> {};

TEST_P(TextFileSharingTest, SecondOpenMeetsTheFirst) {
    WriteBytes(kRecordsPath, kOldRecords);
    rtl::TextFile first, second;
    // The first open must succeed, or the outcome of the second would mean nothing.
    ASSERT_EQ(GetParam().first_writes ? RewriteError(first) : ResetError(first), "");
    EXPECT_EQ(GetParam().second_writes ? RewriteError(second) : ResetError(second),
              GetParam().second_error);
    first.CloseFile();
    EXPECT_EQ(GetParam().second_writes ? RewriteError(second) : ResetError(second), "")
        << "the file is free again once the first is closed";
}

// Only two reads share; any pairing that includes a writer refuses the second open.
INSTANTIATE_TEST_SUITE_P(Opens, TextFileSharingTest,
                         ::testing::Values(SharingCase{false, false, ""},
                                           SharingCase{false, true, "File access denied"},
                                           SharingCase{true, false, "File access denied"},
                                           SharingCase{true, true, "File access denied"}));

}  // namespace

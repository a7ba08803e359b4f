// Data files that are not what they should be: a FIFO, device, socket or
// folder in their place, a symbolic link, and writers killed half-way.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rtl/file_writer.h"
#include "rtl/in_out_error.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/temporary_file.h"
#include "rtl/tests/child_process.h"
#include "rtl/tests/killed_writer.h"
#include "rtl/tests/non_regular_files.h"
#include "rtl/tests/working_folder.h"
#include "rtl/text_file.h"

namespace {

namespace fs = std::filesystem;
using rtl::testing::EntriesOf;
using rtl::testing::kOldRecords;
using rtl::testing::kRecords;
using rtl::testing::kRecordsPath;
using rtl::testing::NonRegularFile;
using rtl::testing::ReadBytes;
using rtl::testing::RunInChild;
using rtl::testing::WriteBytes;

constexpr const char* kNewRecords = "New\r\n7\r\n";

// The error of an open, "" when it succeeds.
std::string OpenError(rtl::TextFile& f, bool for_writing) {
    f.AssignFile(kRecords);
    try {
        for_writing ? f.Rewrite() : f.Reset();
    } catch (const rtl::EInOutError& e) {
        return e.what();
    }
    return "";
}

// Writes the new records; the error of the open, "" when it succeeds.
std::string WriteNewRecords() {
    rtl::TextFile f;
    const std::string error = OpenError(f, true);
    if (!error.empty()) return error;
    f.WriteTextLine("New");
    f.WriteIntegerLine(7);
    f.CloseFile();
    return "";
}

class BadDataFileTest : public ::testing::Test {
  protected:
    void SetUp() override { rtl::ClearKeptInOutError(); }
    void TearDown() override {
        rtl::SetWriteFunction(nullptr);
        rtl::ClearKeptInOutError();
    }
    rtl::testing::WorkingFolder folder_;
};

// A FIFO, a device or a socket in place of the file is refused at once, for
// reading and for writing, like a folder there; nothing waits, nothing is read.
struct NotARegularFileCase {
    NonRegularFile kind;
    bool for_writing;
};

void PrintTo(const NotARegularFileCase& c, std::ostream* os) {
    PrintTo(c.kind, os);
    *os << (c.for_writing ? " written" : " read");
}

class NotARegularFileTest : public BadDataFileTest,
                            public ::testing::WithParamInterface<NotARegularFileCase> {};

TEST_P(NotARegularFileTest, IsRefusedWithoutWaiting) {
    ASSERT_TRUE(rtl::testing::MakeNonRegularFile(GetParam().kind, kRecordsPath));
    const auto outcome = RunInChild([] {
        rtl::TextFile f;
        return OpenError(f, GetParam().for_writing);
    });
    ASSERT_TRUE(outcome.finished) << "the open waited";
    EXPECT_EQ(outcome.result, "File access denied");
    struct stat st {};
    ASSERT_EQ(::lstat(kRecordsPath, &st), 0) << "what stood there is still there";
    EXPECT_FALSE(S_ISREG(st.st_mode));
    EXPECT_EQ(EntriesOf("data/all_zel"), std::vector<std::string>{"res.zel"});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotARegularFileTest,
    ::testing::Values(NotARegularFileCase{NonRegularFile::Fifo, false},
                      NotARegularFileCase{NonRegularFile::Fifo, true},
                      NotARegularFileCase{NonRegularFile::LinkToDevZero, false},
                      NotARegularFileCase{NonRegularFile::LinkToDevZero, true},
                      NotARegularFileCase{NonRegularFile::LinkToDevNull, false},
                      NotARegularFileCase{NonRegularFile::LinkToDevNull, true},
                      NotARegularFileCase{NonRegularFile::Socket, false},
                      NotARegularFileCase{NonRegularFile::Socket, true},
                      NotARegularFileCase{NonRegularFile::Folder, false},
                      NotARegularFileCase{NonRegularFile::Folder, true}));

// A write through a symbolic link replaces the file it names, in that file's
// folder, and leaves the link in place.
struct LinkCase {
    const char* name;
    const char* link_text;    // what res.zel links to
    const char* second_link;  // another link on the way, "" for none
    const char* file;         // the file that gets the content
    bool file_exists;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class LinkTest : public BadDataFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, WriteGoesThroughTheLinkAndKeepsIt) {
    const LinkCase& c = GetParam();
    fs::create_directories("elsewhere");
    if (c.file_exists) WriteBytes(c.file, kOldRecords);
    if (*c.second_link) fs::create_symlink(fs::path(c.file).filename(), c.second_link);
    const std::string link_text =
        std::string(c.link_text) == "absolute" ? (folder_.root() / c.file).string() : c.link_text;
    fs::create_symlink(link_text, kRecordsPath);

    ASSERT_EQ(WriteNewRecords(), "");
    EXPECT_EQ(rtl::KeptInOutError(), 0);
    ASSERT_TRUE(fs::is_symlink(kRecordsPath));
    EXPECT_EQ(fs::read_symlink(kRecordsPath).string(), link_text);
    if (*c.second_link) {
        EXPECT_TRUE(fs::is_symlink(c.second_link));
    }
    EXPECT_EQ(ReadBytes(c.file), kNewRecords);
    EXPECT_EQ(EntriesOf("data/all_zel"), std::vector<std::string>{"res.zel"});
    EXPECT_EQ(EntriesOf("elsewhere").size(), *c.second_link ? 2u : 1u)
        << "no temporary file is left";

    rtl::TextFile f;
    ASSERT_EQ(OpenError(f, false), "");
    EXPECT_EQ(f.ReadText(), "New") << "reading goes through the link too";
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkTest,
    ::testing::Values(
        LinkCase{"Relative", "../../elsewhere/res.zel", "", "elsewhere/res.zel", true},
        LinkCase{"Absolute", "absolute", "", "elsewhere/res.zel", true},
        LinkCase{"LinkToALink", "../../elsewhere/link", "elsewhere/link", "elsewhere/records.zel",
                 true},
        LinkCase{"ToAFileNotMadeYet", "../../elsewhere/res.zel", "", "elsewhere/res.zel", false}));

TEST_F(BadDataFileTest, LinksInACircleAreRefused) {
    fs::create_symlink("other", kRecordsPath);
    fs::create_symlink("res.zel", "data/all_zel/other");
    rtl::TextFile f;
    EXPECT_EQ(OpenError(f, true), "I/O error 40");
}

// A writer killed half-way leaves the old file whole and at most one
// temporary file, and the next write of that file takes it over: afterwards
// nothing is left over.
struct KilledWriterCase {
    const char* name;
    bool killed_before_the_rename;  // its temporary file complete
};

void PrintTo(const KilledWriterCase& c, std::ostream* os) {
    *os << c.name;
}

class KilledWriterTest : public BadDataFileTest,
                         public ::testing::WithParamInterface<KilledWriterCase> {};

TEST_P(KilledWriterTest, LeavesAtMostOneTemporaryFileThatTheNextWriteClears) {
    const KilledWriterCase& c = GetParam();
    WriteBytes(kRecordsPath, kOldRecords);
    const fs::path temporary = rtl::TemporaryFile::NameFor(kRecordsPath);

    for (int kill = 0; kill < 3; ++kill) {
        if (c.killed_before_the_rename) {
            // What such a kill leaves: the complete new file under the temporary name.
            WriteBytes(temporary, "Lost\r\n9\r\n");
        } else {
            const auto outcome = RunInChild([] {
                rtl::SetWriteFunction(&rtl::testing::KilledHalfWay);
                return WriteNewRecords();
            });
            ASSERT_EQ(outcome.signal, SIGKILL);
        }
        EXPECT_EQ(ReadBytes(kRecordsPath), kOldRecords);
        EXPECT_LE(EntriesOf("data/all_zel").size(), 2u) << "after kill " << kill;
    }

    ASSERT_EQ(WriteNewRecords(), "");
    EXPECT_EQ(rtl::KeptInOutError(), 0);
    EXPECT_EQ(ReadBytes(kRecordsPath), kNewRecords);
    EXPECT_EQ(EntriesOf("data/all_zel"), std::vector<std::string>{"res.zel"});
}

INSTANTIATE_TEST_SUITE_P(Writers, KilledWriterTest,
                         ::testing::Values(KilledWriterCase{"WhileWriting", false},
                                           KilledWriterCase{"BeforeTheRename", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadDataFileTest, TemporaryNameIsTheSameForEveryWrite) {
    EXPECT_EQ(rtl::TemporaryFile::NameFor("data/all_zel/res.zel"),
              fs::path("data/all_zel/.res.zel.tmp"));
    EXPECT_EQ(rtl::TemporaryFile::NameFor("opt.zel"), fs::path("./.opt.zel.tmp"));
}

// Something other than a file in the temporary file's place is cleared too.
TEST_F(BadDataFileTest, WriteClearsWhatStandsInTheTemporaryFilesPlace) {
    for (NonRegularFile kind : {NonRegularFile::Fifo, NonRegularFile::LinkToDevNull}) {
        ASSERT_TRUE(
            rtl::testing::MakeNonRegularFile(kind, rtl::TemporaryFile::NameFor(kRecordsPath)));
        const auto outcome = RunInChild(WriteNewRecords);
        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.result, "");
        EXPECT_EQ(ReadBytes(kRecordsPath), kNewRecords);
        EXPECT_EQ(EntriesOf("data/all_zel"), std::vector<std::string>{"res.zel"});
        fs::remove(kRecordsPath);
    }
}

// Two writers of a file that does not exist yet meet at the temporary file,
// whose lock keeps the second out: the first one's content is not lost to it.
TEST_F(BadDataFileTest, TemporaryFileKeepsASecondWriterOfANewFileOut) {
    rtl::TextFile first, second;
    ASSERT_EQ(OpenError(first, true), "");
    EXPECT_EQ(OpenError(second, true), "File access denied");
    first.WriteTextLine("First");
    first.CloseFile();
    EXPECT_EQ(ReadBytes(kRecordsPath), "First\r\n");
    EXPECT_EQ(OpenError(second, true), "");
    second.CloseFile();
    EXPECT_EQ(ReadBytes(kRecordsPath), "");
}

}  // namespace

// Records and options files that pass every check yet hold what no player
// typed, or that are not regular files at all, through the game's real
// readers, its records writer and its real text output.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/global_game_state.h"
#include "game/records/records_reading.h"
#include "game/records/records_table.h"
#include "game/startup/options_reading.h"
#include "platform/display/text_canvas.h"
#include "rtl/file_writer.h"
#include "rtl/in_out_error.h"
#include "rtl/tests/child_process.h"
#include "rtl/tests/killed_writer.h"
#include "rtl/tests/non_regular_files.h"
#include "rtl/tests/working_folder.h"
#include "startup_fixture.h"

namespace {

namespace fs = std::filesystem;
using rtl::testing::NonRegularFile;
using rtl::testing::RunInChild;
using zel::testing::StartupGame;

constexpr const char* kRecords = "data\\all_zel\\res.zel";

// Ten places, the first named `name`, the rest as after a reset; check value 0.
std::string RecordsWithFirstName(const std::string& name) {
    const std::string reset = rtl::testing::ResetRecordsBytes();
    return name + reset.substr(reset.find("\r\n"));
}

// `bytes` bytes of Cyrillic words (code page 1251).
std::string LongName(std::size_t bytes) {
    std::string name;
    name.reserve(bytes);
    while (name.size() < bytes) name += "\xC8\xE3\xF0\xEE\xEA ";
    name.resize(bytes);
    return name;
}

// A first name that the records file's check lets through; made when the
// case runs, so that the long ones cost nothing to the other tests.
struct NameCase {
    const char* name;
    std::string (*bytes)();
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordsNameTest : public zel::testing::StartupTest,
                        public ::testing::WithParamInterface<NameCase> {
  protected:
    void DrawFrame() {
        app->Guard([this] { main->DXTimerTimer(main.get(), 16); });
    }
};

// The menu and the records screen draw every frame without an error box,
// the name is kept whole in memory, and no rendered text reaches far past
// the surface's right edge, however long the name.
TEST_P(RecordsNameTest, NoFrameFails) {
    WriteCompleteDataFolder();
    const std::string name = GetParam().bytes();
    Write(kRecords, RecordsWithFirstName(name));

    Activate();
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_TRUE(zel::RecordNames[1] == name) << "reading keeps every byte";

    for (int frame = 0; frame < 3; ++frame) DrawFrame();  // the menu
    zel::GameState = zel::gsRecords;
    for (const int records_x : {800, 600, 400}) {  // the panel sliding in
        zel::RecordsX = records_x;
        DrawFrame();
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    // One glyph of the 24-pixel records font may cross the edge.
    EXPECT_LE(main->DXDraw.Canvas().WidestCachedText(), platform::TDXDraw::kSurfaceWidth + 48);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RecordsNameTest,
    ::testing::Values(NameCase{"NulAlone", [] { return std::string(1, '\0'); }},
                      NameCase{"NulBeforeAName",
                               [] { return std::string("\0\xC8\xE3\xF0\xEE\xEA", 6); }},
                      NameCase{"SoftHyphenAlone", [] { return std::string("\xAD"); }},
                      NameCase{"ControlBytes", [] { return std::string("\x01\x02\x1F"); }},
                      NameCase{"OneMegabyte", [] { return LongName(1 << 20); }},
                      NameCase{"HundredMegabytes", [] { return LongName(100 << 20); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every reader and the writer of the game meet a FIFO, a device, a socket or
// a folder in place of their file with "File access denied", without
// waiting for it.
struct FileUser {
    const char* name;
    const char* path;
    std::function<void()> use;
};

void PrintTo(const FileUser& u, std::ostream* os) {
    *os << u.name;
}

const FileUser kFileUsers[] = {
    {"StartRecords", "data/all_zel/res.zel", [] { zel::ReadRecords(); }},
    {"RecordsTest", "data/all_zel/res.zel", [] { zel::ReadAndCheckRecords(); }},
    {"Options", "data/all_zel/opt.zel", [] { zel::ReadOptions(); }},
    {"DialogRead", "data/all_zel/res.zel", [] { zel::ReadRecordsTable(); }},
    {"DialogWrite", "data/all_zel/res.zel", [] { zel::WriteRecordsTable(zel::RecordsTable{}); }},
};

class NotAFileTest : public ::testing::TestWithParam<std::tuple<FileUser, NonRegularFile>> {
  protected:
    rtl::testing::WorkingFolder folder_;
};

TEST_P(NotAFileTest, IsRefusedWithoutWaiting) {
    const auto& [user, kind] = GetParam();
    ASSERT_TRUE(rtl::testing::MakeNonRegularFile(kind, user.path));
    const auto outcome = RunInChild([&user] {
        try {
            user.use();
        } catch (const rtl::EInOutError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    });
    ASSERT_TRUE(outcome.finished) << "the open waited";
    EXPECT_EQ(outcome.result, "File access denied");
}

INSTANTIATE_TEST_SUITE_P(
    ReadersAndWriter, NotAFileTest,
    ::testing::Combine(::testing::ValuesIn(kFileUsers),
                       ::testing::Values(NonRegularFile::Fifo, NonRegularFile::LinkToDevZero,
                                         NonRegularFile::Socket, NonRegularFile::Folder)));

// The result dialog's write: through a link to the file, and killed half-way.
class RecordsWriterTest : public ::testing::Test {
  protected:
    void TearDown() override { rtl::SetWriteFunction(nullptr); }

    static zel::RecordsTable TableWithFirstPlace(std::int32_t score) {
        zel::RecordsTable table;
        table.Names[0] = "me";
        table.Scores[0] = score;
        return table;
    }
    static std::string ExpectedRecords(std::int32_t score) {
        std::string records = "me\r\n" + std::to_string(score) + "\r\n";
        for (int k = 2; k <= 10; ++k) records += "\r\n0\r\n";
        return records + std::to_string(score) + "\r\n";
    }
    static std::vector<std::string> DataFolder() { return rtl::testing::EntriesOf("data/all_zel"); }

    rtl::testing::WorkingFolder folder_;
};

TEST_F(RecordsWriterTest, WritesThroughALinkAndKeepsIt) {
    fs::create_directories("saved");
    rtl::testing::WriteBytes("saved/res.zel", RecordsWithFirstName("old"));
    fs::create_symlink("../../saved/res.zel", "data/all_zel/res.zel");

    zel::WriteRecordsTable(TableWithFirstPlace(500));

    EXPECT_TRUE(fs::is_symlink("data/all_zel/res.zel"));
    EXPECT_EQ(rtl::testing::ReadBytes("saved/res.zel"), ExpectedRecords(500));
    EXPECT_TRUE(zel::ReadAndCheckRecords());
    EXPECT_EQ(zel::RecordNames[1], "me");
}

TEST_F(RecordsWriterTest, KilledHalfWayKeepsTheOldFileAndTheNextWriteLeavesNothingBehind) {
    const std::string old_records = RecordsWithFirstName("old");
    rtl::testing::WriteBytes("data/all_zel/res.zel", old_records);
    for (int kill = 0; kill < 3; ++kill) {
        const auto outcome = RunInChild([] {
            rtl::SetWriteFunction(&rtl::testing::KilledHalfWay);
            zel::WriteRecordsTable(TableWithFirstPlace(500));
            return std::string();
        });
        ASSERT_EQ(outcome.signal, SIGKILL);
        EXPECT_EQ(rtl::testing::ReadBytes("data/all_zel/res.zel"), old_records);
        EXPECT_LE(DataFolder().size(), 2u) << "at most one temporary file";
    }
    zel::WriteRecordsTable(TableWithFirstPlace(500));
    EXPECT_EQ(rtl::testing::ReadBytes("data/all_zel/res.zel"), ExpectedRecords(500));
    EXPECT_EQ(DataFolder(), std::vector<std::string>{"res.zel"});
}

}  // namespace

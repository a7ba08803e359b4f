// A temporary file left behind by another account's writer, which the player
// cannot write: root's file in a data folder that every account may write.
// The player's write removes it and lands, unless a writer holds it. The
// player is the account "nobody", in a child process that drops root.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "rtl/in_out_error.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/tests/child_process.h"
#include "rtl/tests/other_account.h"
#include "rtl/tests/working_folder.h"
#include "rtl/text_file.h"

namespace {

using rtl::testing::kRecords;
using rtl::testing::kRecordsPath;

constexpr const char* kLeftover = "data/all_zel/.res.zel.tmp";
constexpr const char* kLeftoverBytes = "half a tab";
constexpr const char* kPlayersTable = "Player\r\n7\r\n";

// Writes a one-place table; "" when it landed, else the error's message.
std::string WriteTable(const char* name) {
    try {
        rtl::TextFile file;
        file.AssignFile(kRecords);
        file.Rewrite();
        file.WriteTextLine(name);
        file.WriteIntegerLine(7);
        file.CloseFile();
        return "";
    } catch (const rtl::EInOutError& e) {
        return e.what();
    }
}

class UnwritableLeftoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto player = rtl::testing::PlayerAccount();
        if (!player)
            GTEST_SKIP() << "needs root, to leave another account's file and to play as another";
        player_ = *player;
        rtl::ClearKeptInOutError();
        ::umask(022);
        ::chmod(folder_.root().c_str(), 0755);
        ::chmod("data", 0755);
        ::chmod("data/all_zel", 0777);
    }

    // Root's records file, which every account may write.
    static void LayRecords() {
        rtl::testing::WriteBytes(kRecordsPath, rtl::testing::kOldRecords);
        ::chmod(kRecordsPath, 0666);
    }

    // Root's leftover temporary file with the permission bits `mode`.
    static void LeaveTemporary(mode_t mode) {
        rtl::testing::WriteBytes(kLeftover, kLeftoverBytes);
        ::chmod(kLeftover, mode);
    }

    // The player's write of the records table, in a child process that has
    // given up root for good.
    std::string WriteAsPlayer() const {
        const auto outcome = rtl::testing::RunInChild(
            rtl::testing::AsAccount(player_, [] { return WriteTable("Player"); }));
        return outcome.finished ? outcome.result : "the player's write did not end";
    }

    rtl::testing::WorkingFolder folder_;
    rtl::testing::OtherAccount player_{};
};

TEST_F(UnwritableLeftoverTest, ALeftoverNoWriterHoldsIsRemovedAndTheWriteLands) {
    for (mode_t mode : {0644, 0444}) {
        LayRecords();
        LeaveTemporary(mode);
        EXPECT_EQ(WriteAsPlayer(), "") << std::oct << mode;
        EXPECT_EQ(rtl::testing::ReadBytes(kRecordsPath), kPlayersTable) << std::oct << mode;
        EXPECT_EQ(rtl::testing::EntriesOf("data/all_zel"), std::vector<std::string>{"res.zel"});
    }
}

// The writer is root writing the records file anew, whose temporary file
// the player cannot write: the player is refused, and root's write lands.
TEST_F(UnwritableLeftoverTest, ATemporaryFileAWriterHoldsIsLeftToItAndTheWriteRefused) {
    rtl::TextFile root_writer;
    root_writer.AssignFile(kRecords);
    root_writer.Rewrite();
    root_writer.WriteTextLine("Root");
    root_writer.WriteIntegerLine(7);

    EXPECT_EQ(WriteAsPlayer(), "File access denied");

    root_writer.CloseFile();
    EXPECT_EQ(rtl::testing::ReadBytes(kRecordsPath), "Root\r\n7\r\n");
    EXPECT_EQ(rtl::testing::EntriesOf("data/all_zel"), std::vector<std::string>{"res.zel"});
}

// A leftover the player cannot even open holds a lock the player cannot
// test, so it stays, and the write is refused as before.
TEST_F(UnwritableLeftoverTest, ALeftoverThePlayerCannotReadStaysAndTheWriteIsRefused) {
    LayRecords();
    LeaveTemporary(0600);
    EXPECT_EQ(WriteAsPlayer(), "File access denied");
    EXPECT_EQ(rtl::testing::ReadBytes(kLeftover), kLeftoverBytes);
    EXPECT_EQ(rtl::testing::ReadBytes(kRecordsPath), rtl::testing::kOldRecords);
}

}  // namespace

// Two writers and a reader of one records file in three processes at once,
// each pausing before every lock so that the file is often replaced between
// an open and its lock: no two of them are ever inside the file at once,
// every write lands whole or is refused with "File access denied", and the
// file always reads as one whole table.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "rtl/in_out_error.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/locked_file.h"
#include "rtl/score_sum.h"
#include "rtl/tests/child_process.h"
#include "rtl/tests/other_account.h"
#include "rtl/tests/working_folder.h"
#include "rtl/text_file.h"

namespace {

using namespace std::chrono_literals;

using rtl::testing::kRecords;
constexpr auto kRunFor = 1500ms;

// Files that stand in the working folder while someone is inside the records
// file: a writer that cannot make its own, or that meets the reader's, or a
// reader that meets a writer's, has found an overlap.
constexpr const char* kWriterInside = "writer.inside";
constexpr const char* kReaderInside = "reader.inside";

// 0 to 3 ms in turn, so that the processes' pauses keep falling differently.
void PauseBeforeLock() {
    static int turn = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(turn++ % 4));
}

// The scores of every table written: 10 down to 1.
std::array<std::int32_t, 10> TableScores() {
    return {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
}

// Ten places all named `name`.
void WriteTable(rtl::TextFile& file, const std::string& name) {
    const auto scores = TableScores();
    for (std::int32_t score : scores) {
        file.WriteTextLine(name);
        file.WriteIntegerLine(score);
    }
    file.WriteIntegerLine(rtl::ScoreSum(scores));
}

// What one process saw: how many of its opens landed and how many were
// refused, and a line for each fault.
struct Tally {
    int landed = 0;
    int denied = 0;
    std::string faults;

    std::string Text() const {
        return std::to_string(landed) + " " + std::to_string(denied) + "\n" + faults;
    }
    static Tally FromText(const std::string& text) {
        Tally tally;
        std::sscanf(text.c_str(), "%d %d", &tally.landed, &tally.denied);
        tally.faults = text.substr(text.find('\n') + 1);
        return tally;
    }
};

// Runs `inside` between an open and its close for kRunFor, counting.
template <typename Open, typename Inside>
std::string RunLoop(Open open, Inside inside) {
    rtl::SetPauseBeforeLock(&PauseBeforeLock);
    Tally tally;
    const auto end = std::chrono::steady_clock::now() + kRunFor;
    while (std::chrono::steady_clock::now() < end) {
        rtl::TextFile file;
        file.AssignFile(kRecords);
        try {
            open(file);
            inside(file, tally.faults);
            file.CloseFile();
            ++tally.landed;
        } catch (const rtl::EInOutError& e) {
            if (e.ErrorCode == rtl::kFileAccessDenied) {
                ++tally.denied;
            } else {
                tally.faults += std::string(e.what()) + "\n";
            }
        }
    }
    return tally.Text();
}

// Makes the marker that says this process is inside; false if it was there.
bool Enter(const char* marker) {
    const int fd = ::open(marker, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::string Writer(const std::string& name) {
    return RunLoop([](rtl::TextFile& f) { f.Rewrite(); },
                   [&name](rtl::TextFile& f, std::string& faults) {
                       const bool entered = Enter(kWriterInside);
                       if (!entered) faults += "two writers inside\n";
                       if (::access(kReaderInside, F_OK) == 0)
                           faults += "a writer beside a reader\n";
                       std::this_thread::sleep_for(1ms);
                       if (entered) ::unlink(kWriterInside);
                       WriteTable(f, name);
                   });
}

std::string Reader() {
    return RunLoop([](rtl::TextFile& f) { f.Reset(); },
                   [](rtl::TextFile& f, std::string& faults) {
                       Enter(kReaderInside);
                       if (::access(kWriterInside, F_OK) == 0)
                           faults += "a reader beside a writer\n";
                       std::array<std::string, 10> names;
                       std::array<std::int32_t, 10> scores{};
                       for (std::size_t k = 0; k < names.size(); ++k) {
                           names[k] = f.ReadText();
                           f.NextLine();
                           scores[k] = f.ReadInteger();
                           f.NextLine();
                       }
                       bool whole = names[0] == "A" || names[0] == "B";
                       for (const std::string& name : names) whole = whole && name == names[0];
                       whole = whole && scores == TableScores() &&
                               f.ReadInteger() == rtl::ScoreSum(scores);
                       if (!whole) faults += "a table read that was not whole\n";
                       std::this_thread::sleep_for(1ms);
                       ::unlink(kReaderInside);
                   });
}

// Runs the children to their end and checks what each of them saw.
void ExpectEveryWriteWholeOrRefused(
    const std::vector<std::unique_ptr<rtl::testing::ChildProcess>>& children,
    const std::vector<std::string>& who) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto outcome = children[i]->Wait(kRunFor + 20s);
        ASSERT_TRUE(outcome.finished) << who[i];
        const Tally tally = Tally::FromText(outcome.result);
        EXPECT_EQ(tally.faults, "") << who[i];
        EXPECT_GT(tally.landed, 0) << who[i] << ", refused " << tally.denied << " times";
        ::testing::Test::RecordProperty(who[i] + " landed", tally.landed);
        ::testing::Test::RecordProperty(who[i] + " refused", tally.denied);
    }
    EXPECT_EQ(rtl::testing::EntriesOf("data/all_zel"), std::vector<std::string>{"res.zel"});
}

void WriteFirstTable() {
    rtl::TextFile first;
    first.AssignFile(kRecords);
    first.Rewrite();
    WriteTable(first, "A");
    first.CloseFile();
}

TEST(ConcurrentWritersTest, NeverOverlapAndEveryWriteLandsWholeOrIsRefused) {
    rtl::ClearKeptInOutError();
    rtl::testing::WorkingFolder folder;
    WriteFirstTable();

    std::vector<std::unique_ptr<rtl::testing::ChildProcess>> children;
    children.push_back(std::make_unique<rtl::testing::ChildProcess>([] { return Writer("A"); }));
    children.push_back(std::make_unique<rtl::testing::ChildProcess>([] { return Writer("B"); }));
    children.push_back(std::make_unique<rtl::testing::ChildProcess>(&Reader));
    ExpectEveryWriteWholeOrRefused(children, {"writer A", "writer B", "reader"});
}

// Root writing beside two players who may not write root's temporary file
// in the moments before it takes its target's permission bits: a player
// removes such a file only while no writer holds it, so root's writes, like
// theirs, land whole or are refused, and none is lost to a rename that finds
// its file gone.
TEST(ConcurrentWritersTest, PlayersRemoveOnlyTheTemporaryFilesNoWriterHolds) {
    const auto player = rtl::testing::PlayerAccount();
    if (!player) GTEST_SKIP() << "needs root, to write beside another account";
    rtl::ClearKeptInOutError();
    rtl::testing::WorkingFolder folder;
    const mode_t old_umask = ::umask(022);
    ::chmod(folder.root().c_str(), 0777);
    ::chmod("data", 0755);
    ::chmod("data/all_zel", 0777);
    WriteFirstTable();
    ::chmod(rtl::testing::kRecordsPath, 0666);

    std::vector<std::unique_ptr<rtl::testing::ChildProcess>> children;
    children.push_back(std::make_unique<rtl::testing::ChildProcess>([] { return Writer("A"); }));
    for (int i = 0; i < 2; ++i)
        children.push_back(std::make_unique<rtl::testing::ChildProcess>(
            rtl::testing::AsAccount(*player, [] { return Writer("B"); })));
    children.push_back(
        std::make_unique<rtl::testing::ChildProcess>(rtl::testing::AsAccount(*player, &Reader)));
    ExpectEveryWriteWholeOrRefused(children, {"root", "player 1", "player 2", "reader"});
    ::umask(old_umask);
}

}  // namespace

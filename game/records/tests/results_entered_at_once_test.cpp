// Two games entering results through the result dialog's OK at the same
// moment, each in a process of its own and pausing before every lock, so
// that one OK often comes between the other's read of the records file and
// its write. Each game enters five results, so that the two together fill
// the ten places exactly: every result reported written must stand in the
// table at the end of the round, and an OK that meets the other game's write
// is refused with "File access denied", the dialog still open, and is
// clicked again.
//
// ZEL_RESULTS_ROUNDS sets the number of rounds (a longer run for figures);
// the test prints what it counted.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dialog_fixture.h"
#include "rtl/locked_file.h"
#include "rtl/tests/child_process.h"
#include "rtl/tests/working_folder.h"

namespace {

using namespace std::chrono_literals;
using zel::testing::DialogTest;

constexpr int kGames = 2;
constexpr int kResultsPerGame = 5;
constexpr int kDefaultRounds = 20;
constexpr auto kGiveUpAfter = 10s;

int Rounds() {
    const char* rounds = std::getenv("ZEL_RESULTS_ROUNDS");
    return rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : kDefaultRounds;
}

// 0 to 3 ms in turn, so that the two processes' pauses keep falling differently.
void PauseBeforeLock() {
    static int turn = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(turn++ % 4));
}

// Result k of game g: names "A1" to "A5" and "B1" to "B5", scores 1 to 10,
// all beating the reset table's zeros.
std::string NameOf(int game, int k) {
    return std::string(1, static_cast<char>('A' + game)) + std::to_string(k);
}
int ScoreOf(int game, int k) {
    return 2 * k - 1 + game;
}

// What one game saw in a round: how often its OK was refused, the results
// it was told were written, and a line for each fault.
struct Tally {
    int refused = 0;
    std::vector<int> written;  // k of each result written
    std::string faults;

    std::string Text() const {
        std::string text = std::to_string(refused) + " " + std::to_string(written.size());
        for (int k : written) text += " " + std::to_string(k);
        return text + "\n" + faults;
    }
    static Tally FromText(const std::string& text) {
        Tally tally;
        std::istringstream in(text.substr(0, text.find('\n')));
        std::size_t count = 0;
        in >> tally.refused >> count;
        for (int k; count-- > 0 && in >> k;) tally.written.push_back(k);
        tally.faults = text.substr(std::min(text.size(), text.find('\n') + 1));
        return tally;
    }
};

// The line pairs "name\r\nscore\r\n" of the table as written.
std::string PlaceLines(const std::string& name, int score) {
    return name + "\r\n" + std::to_string(score) + "\r\n";
}

class ResultsEnteredAtOnceTest : public DialogTest {
  protected:
    // Enters the game's results one after the other, as a player clicking OK
    // again after every refusal.
    std::string EnterResults(int game) {
        rtl::SetPauseBeforeLock(&PauseBeforeLock);
        Tally tally;
        const auto give_up = std::chrono::steady_clock::now() + kGiveUpAfter;
        for (int k = 1; k <= kResultsPerGame && std::chrono::steady_clock::now() < give_up;) {
            dialog->Edit1.SetText(NameOf(game, k));
            dialog->SetModalResult(platform::mrNone);
            boxes.Shown.clear();
            Accept(ScoreOf(game, k));
            if (boxes.Shown.empty() && dialog->ModalResult() == platform::mrOk) {
                tally.written.push_back(k++);
            } else if (boxes.Shown.size() == 1 && boxes.Shown[0].Text == "File access denied." &&
                       dialog->ModalResult() == platform::mrNone) {
                ++tally.refused;
            } else {
                for (const auto& box : boxes.Shown) tally.faults += box.Text + "\n";
                if (boxes.Shown.empty()) tally.faults += "the dialog neither closed nor said why\n";
            }
        }
        return tally.Text();
    }
};

TEST_F(ResultsEnteredAtOnceTest, EveryResultReportedWrittenStandsInTheTable) {
    int written = 0, lost = 0, refused = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        Write(kRecords, rtl::testing::ResetRecordsBytes());
        std::vector<std::unique_ptr<rtl::testing::ChildProcess>> games;
        for (int game = 0; game < kGames; ++game)
            games.push_back(std::make_unique<rtl::testing::ChildProcess>(
                [this, game] { return EnterResults(game); }));
        std::vector<Tally> tallies;
        for (int game = 0; game < kGames; ++game) {
            const auto outcome = games[static_cast<std::size_t>(game)]->Wait(kGiveUpAfter + 10s);
            ASSERT_TRUE(outcome.finished) << "game " << game << " of round " << round;
            tallies.push_back(Tally::FromText(outcome.result));
        }
        const std::string table = Records();
        for (int game = 0; game < kGames; ++game) {
            const Tally& tally = tallies[static_cast<std::size_t>(game)];
            EXPECT_EQ(tally.faults, "") << "game " << game << " of round " << round;
            EXPECT_EQ(tally.written.size(), static_cast<std::size_t>(kResultsPerGame))
                << "game " << game << " of round " << round << " gave up";
            for (int k : tally.written) {
                ++written;
                if (table.find(PlaceLines(NameOf(game, k), ScoreOf(game, k))) == std::string::npos)
                    ++lost;
            }
            refused += tally.refused;
        }
    }
    std::cout << rounds << " rounds of two games: " << written << " results written, " << lost
              << " lost, " << refused << " writes refused\n";
    RecordProperty("results written", written);
    RecordProperty("results lost", lost);
    RecordProperty("writes refused", refused);
    EXPECT_EQ(lost, 0) << "of " << written << " results written";
    EXPECT_EQ(rtl::testing::EntriesOf("data/all_zel"), std::vector<std::string>{"res.zel"});
}

}  // namespace

/*
 * Tests for TMediaPlayer. Each test plays a generated sound from a temporary folder, drives Open,
 * Play and Stop, and pumps SDL events so that notifications reach OnNotify, where the fixture
 * records them in order. The tests expect nvSuccessful when the end is reached, nvAborted after
 * Stop, and nvSuperseded when a Play replaces one already under way. They also check that
 * notifications arrive only while events are pumped, never inside the call that causes them.
 */
#include "platform/sound/media_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rtl/tests/child_process.h"
#include "rtl/tests/non_regular_files.h"
#include "sound_fixtures.h"

namespace {

using platform::TMPNotifyValues;
using platform::testing::PumpFor;
using platform::testing::PumpUntil;

// Upper bound for every wait on a notification: far longer than the half-second sounds used here,
// so only a player that never reports fails.
constexpr int kTimeoutMs = 5000;

// A player on a short generated music file that records its notifications.
class MediaPlayerTest : public ::testing::Test {
  protected:
    MediaPlayerTest() {
        const auto file = folder_.Path() / "music.wav";
        // 22050 Hz, 16 bits, 0.4 s gives 8820 samples; the bound of 390 on Length() below leaves
        // room under the tone's 400 ms.
        platform::testing::WriteFile(file, platform::testing::MakeWave(22050, 16, 0.4));
        player_.FileName = file.string();
        // Reads NotifyValue() during the call and keeps it, so the order of the vector is the
        // order of the reports.
        player_.OnNotify = [this](platform::TMediaPlayer& sender) {
            EXPECT_EQ(&sender, &player_);
            notified_.push_back(sender.NotifyValue());
        };
    }

    // Returns false on timeout, so the ASSERT that wraps it fails the test instead of letting it
    // hang.
    bool WaitForNotifications(std::size_t count) {
        return PumpUntil([&] { return notified_.size() >= count; }, kTimeoutMs);
    }

    platform::testing::TempFolder folder_;
    platform::TMediaPlayer player_;
    std::vector<TMPNotifyValues> notified_;
};

TEST_F(MediaPlayerTest, StopKeepsThePlaceAndPlayResumesFromIt) {
    player_.Open();
    EXPECT_GE(player_.Length(), 390);
    player_.Play();
    // About 120 ms of playing, so the stop lands strictly between the start and the end.
    PumpFor(120);
    player_.Stop();
    EXPECT_TRUE(notified_.empty()) << "notified inside the stopping call";
    ASSERT_TRUE(WaitForNotifications(1));
    EXPECT_EQ(notified_, std::vector<TMPNotifyValues>{platform::nvAborted});

    const int stopped_at = player_.Position();
    EXPECT_GT(stopped_at, 0);
    EXPECT_LT(stopped_at, player_.Length());
    // Pumping while stopped must not move the position.
    PumpFor(150);
    EXPECT_EQ(player_.Position(), stopped_at);

    player_.Play();
    EXPECT_GE(player_.Position(), stopped_at);
    ASSERT_TRUE(WaitForNotifications(2));
    EXPECT_EQ(notified_[1], platform::nvSuccessful);
    // Resumed playing runs to the end, which leaves Position equal to Length.
    EXPECT_EQ(player_.Position(), player_.Length());
}

TEST_F(MediaPlayerTest, PlayAtTheEndStartsOverAndAReplacedPlayIsReported) {
    player_.Open();
    player_.Play();
    ASSERT_TRUE(WaitForNotifications(1));  // reached the end

    player_.Play();
    // A Play at the end starts over near the beginning.
    EXPECT_LT(player_.Position(), 100);
    player_.Play();  // replaces the play under way; the music goes on
    PumpFor(50);
    player_.Stop();
    ASSERT_TRUE(WaitForNotifications(3));
    EXPECT_EQ(notified_, (std::vector<TMPNotifyValues>{
                             platform::nvSuccessful, platform::nvSuperseded, platform::nvAborted}));
    // 500 ms is longer than the whole tone, so a late nvSuccessful from the replaced or stopped
    // play would show here.
    PumpFor(500);  // past the music's end: a stopped player stays silent
    EXPECT_EQ(notified_.size(), 3u);
}

TEST_F(MediaPlayerTest, NotifyHandlerLoopsTheMusicUntilItIsSwitchedOff) {
    bool music_on = true;
    int ends = 0;
    player_.OnNotify = [&](platform::TMediaPlayer& sender) {
        notified_.push_back(sender.NotifyValue());
        if (sender.NotifyValue() == platform::nvSuccessful) ++ends;
        // Calling Play from inside the handler loops the music; once music_on is false, the
        // nvAborted report does not restart it.
        if (music_on) sender.Play();
    };
    player_.Open();
    player_.Play();
    ASSERT_TRUE(PumpUntil([&] { return ends == 2; }, kTimeoutMs));
    music_on = false;
    player_.Stop();
    // 600 ms of pumping after the stop shows that no further end is reported.
    PumpFor(600);
    EXPECT_EQ(notified_, (std::vector<TMPNotifyValues>{
                             platform::nvSuccessful, platform::nvSuccessful, platform::nvAborted}));
}

TEST_F(MediaPlayerTest, StopWithoutAPlayUnderWayReportsNothing) {
    player_.Open();
    // Stop with no play under way is not a failure and sends no report.
    player_.Stop();
    PumpFor(50);
    EXPECT_TRUE(notified_.empty());
}

TEST_F(MediaPlayerTest, TheGamesMp3IsFoundByItsLiteralPathWhateverItsCase) {
    const auto old_dir = std::filesystem::current_path();
    platform::testing::WriteFile(folder_.Path() / "data" / "all_mp3" / "music.mp3",
                                 platform::testing::MakeMp3(22050, 0.5));
    // The relative FileName is resolved against this folder. It is restored straight after Open,
    // before any ASSERT can return early.
    std::filesystem::current_path(folder_.Path());
    // Backslashes and a case that differs from the lower-case path on disk.
    player_.FileName = "Data\\All_mp3\\Music.MP3";
    EXPECT_NO_THROW(player_.Open());
    std::filesystem::current_path(old_dir);
    // A 0.5 s MP3, so the length is at least 450.
    EXPECT_GE(player_.Length(), 450);
    player_.Play();
    ASSERT_TRUE(WaitForNotifications(1));
    EXPECT_EQ(notified_, std::vector<TMPNotifyValues>{platform::nvSuccessful});
}

TEST_F(MediaPlayerTest, PlayAndStopBeforeAnOpenRaise) {
    // Pointers to members run the same check for both commands.
    for (auto command : {&platform::TMediaPlayer::Play, &platform::TMediaPlayer::Stop}) {
        try {
            (player_.*command)();
            FAIL() << "no error";
        } catch (const platform::EMCIDeviceError& e) {
            EXPECT_STREQ(e.what(), "No MCI device open");
        }
    }
}

TEST_F(MediaPlayerTest, FilesThatCannotBeOpenedRaiseAndLeaveNothingOpen) {
    const auto garbage = folder_.Path() / "garbage.mp3";
    // 64 bytes of one repeated value: not any sound format the player can open.
    platform::testing::WriteFile(garbage, std::vector<std::uint8_t>(64, 0x5A));
    for (const auto& file : {folder_.Path() / "missing.mp3", garbage}) {
        player_.FileName = file.string();
        try {
            player_.Open();
            FAIL() << "no error for " << file;
        } catch (const platform::EMCIDeviceError& e) {
            // The message must name the file that failed.
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
        // A Play after a failed Open still raises, so the failure left no device open.
        EXPECT_THROW(player_.Play(), platform::EMCIDeviceError);
    }
}

// A FIFO, a device, a socket or a folder in place of the music is refused
// at once, like a file that cannot be read, instead of holding the open.
TEST_F(MediaPlayerTest, NotARegularFileIsRefusedWithoutWaiting) {
    using rtl::testing::NonRegularFile;
    for (const NonRegularFile kind : {NonRegularFile::Fifo, NonRegularFile::LinkToDevZero,
                                      NonRegularFile::Socket, NonRegularFile::Folder}) {
        SCOPED_TRACE(::testing::PrintToString(kind));
        // Each kind gets its own file name, so the four files never clash.
        const auto file = folder_.Path() / ("music" + std::to_string(int(kind)) + ".mp3");
        ASSERT_TRUE(rtl::testing::MakeNonRegularFile(kind, file));
        player_.FileName = file.string();
        // Runs Open in a child process, so an Open that blocks shows up as an unfinished outcome
        // instead of hanging the test run.
        const auto outcome = rtl::testing::RunInChild([this] {
            try {
                player_.Open();
            } catch (const platform::EMCIDeviceError& e) {
                return std::string(e.what());
            }
            return std::string("opened");
        });
        ASSERT_TRUE(outcome.finished) << "the open waited";
        EXPECT_EQ(outcome.result, "Cannot open the music file '" + file.string() +
                                      "': the file cannot be found or read");
    }
}

}  // namespace

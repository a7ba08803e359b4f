/*
 * Runs sound code with SDL_AUDIODRIVER set to a driver that does not exist, so initialising audio
 * fails as on a machine without a sound device. The variable's earlier value is restored after
 * each test. The tests check that wave plays are skipped without error while lookups still raise,
 * and that the music player still opens, plays, stops and sends its notifications.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sound/media_player.h"
#include "platform/sound/wave_list.h"
#include "sound_fixtures.h"

namespace {

// Sound output through a driver that does not exist: what a machine without a
// sound device gives.
class NoSoundDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // An empty saved value stands for "unset", so TearDown removes the variable; a variable
        // that was set but empty is removed as well.
        saved_driver_ = driver != nullptr ? driver : "";
        // The third argument 1 overwrites any driver already chosen, including the dummy one the
        // fixtures set.
        setenv("SDL_AUDIODRIVER", "no_such_sound_device", 1);
    }
    void TearDown() override {
        if (saved_driver_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", saved_driver_.c_str(), 1);
    }

    std::string saved_driver_;
};

TEST_F(NoSoundDeviceTest, SoundsAreSkippedSilently) {
    platform::TDXSound sound;
    EXPECT_FALSE(sound.Initialized());
    platform::TDXWaveList waves(sound);
    waves.Add("snd", platform::testing::MakeWave(11025, 16, 0.1));
    EXPECT_NO_THROW(waves.Find("SND").Play());
    EXPECT_THROW(waves.Find("nothing"), platform::EWaveCollectionError);
}

TEST_F(NoSoundDeviceTest, MusicPlayerStillOpensPlaysStopsAndNotifies) {
    platform::testing::TempFolder folder;
    const auto file = folder.Path() / "music.mp3";
    // WAVE contents under an .mp3 name; the test expects Open to accept them.
    platform::testing::WriteFile(file, platform::testing::MakeWave(22050, 16, 0.1));

    platform::TMediaPlayer player;
    std::vector<platform::TMPNotifyValues> notified;
    player.OnNotify = [&](platform::TMediaPlayer& sender) {
        notified.push_back(sender.NotifyValue());
    };
    // Play before any Open raises even without a device.
    EXPECT_THROW(player.Play(), platform::EMCIDeviceError);

    player.FileName = (folder.Path() / "missing.mp3").string();
    EXPECT_THROW(player.Open(), platform::EMCIDeviceError);
    player.FileName = file.string();
    player.Open();
    player.Play();
    // The second Play supersedes the first, and Stop aborts the second; no end is reported during
    // the 300 ms that follow.
    player.Play();
    player.Stop();
    platform::testing::PumpFor(300);
    EXPECT_EQ(notified, (std::vector<platform::TMPNotifyValues>{platform::nvSuperseded,
                                                                platform::nvAborted}));
}

}  // namespace

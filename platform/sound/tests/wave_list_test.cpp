/*
 * Tests for TDXWaveList. The fixture adds three waves with different rates and bit depths to a
 * list on a real TDXSound. The tests check lookup without regard to case, the exact error for an
 * unknown name, that plays beyond the mixer's channel count add channels instead of cutting sounds
 * off, and that a wave the mixer cannot read plays silently every time.
 */
#include "platform/sound/wave_list.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "sound_fixtures.h"

namespace {

using platform::testing::MakeWave;

class WaveListTest : public ::testing::Test {
  protected:
    WaveListTest() : waves_(sound_) {
        // At 1.09 s, every copy started below is still sounding when the playing channels are
        // counted.
        waves_.Add("snd", MakeWave(11025, 16, 1.09));
        waves_.Add("Shoot", MakeWave(22050, 8, 0.75));
        waves_.Add("Menu", MakeWave(8000, 16, 0.38));
    }

    platform::TDXSound sound_;
    platform::TDXWaveList waves_;
};

TEST_F(WaveListTest, NamesAreFoundWithoutRegardToCase) {
    EXPECT_EQ(waves_.Find("shoot").Name(), "Shoot");
    EXPECT_EQ(waves_.Find("SND").Name(), "snd");
    EXPECT_EQ(waves_.Find("Menu").Name(), "Menu");
}

TEST_F(WaveListTest, UnknownNameRaises) {
    try {
        waves_.Find("shoot3");
        FAIL() << "no error";
    } catch (const platform::EWaveCollectionError& e) {
        EXPECT_STREQ(e.what(), "Wave 'shoot3' not found");
    }
}

TEST_F(WaveListTest, CopiesOfOneWaveSoundTogetherPastTheChannelCount) {
    ASSERT_TRUE(sound_.Initialized()) << SDL_GetError();
    // An argument of -1 queries the channel count without changing it.
    const int channels = Mix_AllocateChannels(-1);
    // Three more plays than there are channels forces the channel count to grow.
    const int copies = channels + 3;
    for (int i = 0; i < copies; ++i) waves_.Find("snd").Play();
    // Each copy lasts over a second; none has ended or been cut off yet.
    EXPECT_EQ(Mix_Playing(-1), copies);
    EXPECT_GE(Mix_AllocateChannels(-1), copies);
}

TEST_F(WaveListTest, EveryGameFormatPlays) {
    ASSERT_TRUE(sound_.Initialized()) << SDL_GetError();
    for (const char* name : {"snd", "shoot", "menu"}) waves_.Find(name).Play();
    EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST_F(WaveListTest, AWaveTheMixerCannotReadIsSkippedSilently) {
    // Seven bytes that start like a RIFF file but cannot be read as one.
    waves_.Add("broken", {'R', 'I', 'F', 'F', 1, 2, 3});
    EXPECT_NO_THROW(waves_.Find("broken").Play());
    // The second play covers the path where the wave is already marked as unreadable.
    EXPECT_NO_THROW(waves_.Find("broken").Play());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace

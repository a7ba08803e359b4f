// The music file as the build wrote it: an MP3 the game's player opens, 60 to
// 90 s long, whose Info tag lets the decoder give back exactly the loop, so
// it runs from its end into its start without a gap.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "assets/audio/music_renderer.h"
#include "assets/audio/music_score.h"
#include "file_reading.h"

namespace {

constexpr std::size_t kSamplesPerFrame = 1152;  // MPEG-1 layer III

// Length in bytes of the MPEG-1 layer III frame whose header starts at `at`,
// or 0 if there is no such header there.
std::size_t FrameLength(const std::vector<unsigned char>& mp3, std::size_t at) {
    static const int kKbps[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                  112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    if (at + 4 > mp3.size() || mp3[at] != 0xFF || (mp3[at + 1] & 0xFE) != 0xFA) return 0;
    const int kbps = kKbps[mp3[at + 2] >> 4];
    const int rate = kRates[(mp3[at + 2] >> 2) & 3];
    if (kbps == 0 || rate == 0) return 0;
    return static_cast<std::size_t>(144 * kbps * 1000 / rate + ((mp3[at + 2] >> 1) & 1));
}

struct LoopTag {
    std::size_t audio_frames = 0;  // frames after the tag frame
    std::size_t delay = 0;
    std::size_t padding = 0;
};

LoopTag ReadTag(const std::vector<unsigned char>& mp3) {
    LoopTag tag;
    const std::size_t first = FrameLength(mp3, 0);
    EXPECT_GT(first, 0u) << "no MPEG-1 layer III frame at the start (an ID3 tag?)";
    if (first == 0 || first < 180) return tag;
    // Stereo side information is 32 bytes, so the tag starts at byte 36.
    EXPECT_EQ(std::string(mp3.begin() + 36, mp3.begin() + 40), "Info");
    EXPECT_EQ(std::string(mp3.begin() + 156, mp3.begin() + 160), "LAME");
    tag.delay = static_cast<std::size_t>(mp3[177] << 4 | mp3[178] >> 4);
    tag.padding = static_cast<std::size_t>((mp3[178] & 0x0F) << 8 | mp3[179]);
    std::size_t at = first;
    while (const std::size_t length = FrameLength(mp3, at)) {
        ++tag.audio_frames;
        at += length;
    }
    EXPECT_EQ(at, mp3.size()) << "bytes after the last frame";
    return tag;
}

TEST(MusicFile, InfoTagDescribesALoopOfWholeFramesOf60To90Seconds) {
    const LoopTag tag = ReadTag(audio::testing::ReadBytes(ZEL_MUSIC_MP3));
    const std::size_t samples = tag.audio_frames * kSamplesPerFrame - tag.delay - tag.padding;
    EXPECT_EQ(samples, audio::kLoopFrames);
    EXPECT_EQ(samples % kSamplesPerFrame, 0u);
    const double seconds = static_cast<double>(samples) / audio::kMusicRate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 90.0);
}

class MixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Decoding needs no sound card; the dummy device stands in where
        // the environment names no other.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(audio::kMusicRate, AUDIO_S16SYS, 2, 4096), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(rate, audio::kMusicRate);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_F(MixerTest, MusicPlayerOpensItAt60To90Seconds) {
    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS(ZEL_MUSIC_MP3),
                                                                     &Mix_FreeMusic);
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music.get()), MUS_MP3);
    const double seconds = Mix_MusicDuration(music.get());
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 90.0);
}

// Relative error of the decoded samples against the loop as rendered, over
// `count` stereo frames from `first`.
double RelativeError(const Sint16* decoded, const audio::StereoTrack& loop, std::size_t first,
                     std::size_t count) {
    double error = 0.0, signal = 0.0;
    for (std::size_t i = first; i < first + count; ++i) {
        const double l = loop.left[i], r = loop.right[i];
        error += std::pow(decoded[2 * i] - l, 2) + std::pow(decoded[2 * i + 1] - r, 2);
        signal += l * l + r * r;
    }
    return std::sqrt(error / signal);
}

// A gap or an offset at either end would put the decoded samples out of step
// with the loop there, and the seam would click.
TEST_F(MixerTest, DecodesToExactlyTheLoopInStepAtBothEnds) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(ZEL_MUSIC_MP3),
                                                                     &Mix_FreeChunk);
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    ASSERT_EQ(chunk->alen, audio::kLoopFrames * 4);
    const audio::StereoTrack loop = audio::RenderMusicLoop();
    const auto* decoded = reinterpret_cast<const Sint16*>(chunk->abuf);
    constexpr std::size_t kEdge = 8192;
    EXPECT_LT(RelativeError(decoded, loop, 0, kEdge), 0.15);
    EXPECT_LT(RelativeError(decoded, loop, audio::kLoopFrames - kEdge, kEdge), 0.15);
    EXPECT_LT(RelativeError(decoded, loop, audio::kLoopFrames / 2, kEdge), 0.15);
}

}  // namespace

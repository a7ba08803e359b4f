// The five built-in sound effects as the build wrote them: the exact sample
// formats and lengths of the game's wave list, and levels that leave room
// for their copies and don't click.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "file_reading.h"

namespace {

// One expected effect: its file stem, the sample width and rate the header must carry, and the
// length the file must round to.
struct EffectCase {
    const char* name;
    int bits;
    int rate;
    double seconds;  // as the wave list states it, to the hundredth
};

const EffectCase kEffects[] = {
    {"snd", 16, 11025, 1.09},   {"Shoot", 8, 22050, 0.75},  {"Menu", 16, 8000, 0.38},
    {"shoot1", 8, 22050, 0.83}, {"shoot2", 8, 22050, 1.65},
};

void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.name;
}

std::filesystem::path WavePath(const EffectCase& c) {
    return std::filesystem::path(ZEL_AUDIO_WAVE_DIR) / (std::string(c.name) + ".wav");
}

// Samples as fractions of full scale.
std::vector<double> Samples(const std::vector<unsigned char>& file, int bits) {
    std::vector<double> out;
    // Reads the data size at byte 40, which assumes the 44-byte header with the data chunk
    // straight after fmt; the header test checks that layout.
    const std::size_t data_size = audio::testing::Le32(file, 40);
    if (bits == 8) {
        // 8-bit WAV is unsigned with 128 as silence, so byte 0 maps to -1.0 and 255 to 127/128.
        for (std::size_t i = 0; i < data_size; ++i) out.push_back((file.at(44 + i) - 128) / 128.0);
    } else {
        // 16-bit samples are signed little-endian pairs; dividing by 32768 puts -32768 at exactly
        // -1.0.
        for (std::size_t i = 0; i < data_size; i += 2)
            out.push_back(static_cast<std::int16_t>(audio::testing::Le16(file, 44 + i)) / 32768.0);
    }
    return out;
}

class WaveResource : public ::testing::TestWithParam<EffectCase> {};

TEST_P(WaveResource, HeaderIsMonoPcmInItsFormatAndLength) {
    const EffectCase& c = GetParam();
    const auto file = audio::testing::ReadBytes(WavePath(c));
    ASSERT_GE(file.size(), 44u) << WavePath(c);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    EXPECT_EQ(audio::testing::Le32(file, 4), file.size() - 8);
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(audio::testing::Le32(file, 16), 16u);
    EXPECT_EQ(audio::testing::Le16(file, 20), 1) << "PCM";
    EXPECT_EQ(audio::testing::Le16(file, 22), 1) << "mono";
    EXPECT_EQ(audio::testing::Le32(file, 24), static_cast<std::uint32_t>(c.rate));
    EXPECT_EQ(audio::testing::Le32(file, 28), static_cast<std::uint32_t>(c.rate * c.bits / 8))
        << "byte rate";
    EXPECT_EQ(audio::testing::Le16(file, 32), c.bits / 8) << "block align";
    EXPECT_EQ(audio::testing::Le16(file, 34), c.bits);
    EXPECT_EQ(std::string(file.begin() + 36, file.begin() + 40), "data");
    const std::size_t frames =
        audio::testing::Le32(file, 40) / static_cast<std::size_t>(c.bits / 8);
    // The file must end right after the data, with no pad byte or extra chunk, which holds because
    // each listed length gives an even data size.
    EXPECT_EQ(audio::testing::Le32(file, 40) + 44, file.size());
    // Lengths compare in hundredths of a second: 36,382 samples at 22,050 Hz is 1.64998 s, which
    // rounds to 165, like the listed 1.65.
    EXPECT_EQ(std::lround(100.0 * static_cast<double>(frames) / c.rate),
              std::lround(100.0 * c.seconds))
        << frames << " samples";
}

TEST_P(WaveResource, SdlLoadsItWithTheSameFormat) {
    const EffectCase& c = GetParam();
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(WavePath(c).c_str(), &spec, &buffer, &length), nullptr) << SDL_GetError();
    // SDL_FreeWAV releases the buffer even when an expectation below fails.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    EXPECT_EQ(spec.format, c.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB);
    EXPECT_EQ(spec.freq, c.rate);
    EXPECT_EQ(spec.channels, 1);
    // length is in bytes, so it is divided by bytes per sample before being turned into seconds.
    EXPECT_EQ(std::lround(100.0 * length / (c.bits / 8) / c.rate), std::lround(100.0 * c.seconds));
}

TEST_P(WaveResource, LevelsLeaveRoomAndDoNotClick) {
    const EffectCase& c = GetParam();
    const std::vector<double> s = Samples(audio::testing::ReadBytes(WavePath(c)), c.bits);
    ASSERT_FALSE(s.empty());
    double peak = 0.0, sum = 0.0;
    for (double x : s) {
        peak = std::max(peak, std::fabs(x));
        sum += x;
    }
    // One step of the sample format: an edge within it is as near silence as the format can store.
    const double lsb = c.bits == 8 ? 1.0 / 128.0 : 1.0 / 32768.0;
    // Copies of an effect sound together with no limit, over the music: one
    // alone stays well under full scale (held_fire_mix_test.cpp mixes them).
    EXPECT_LT(peak, 0.5) << "no room for its copies";
    EXPECT_GT(peak, 0.1) << "too quiet to be heard";
    // This is a mean over all samples, so a long silent tail dilutes a short offset at the start.
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.002) << "DC offset";
    // Starts and ends at silence, so neither edge clicks.
    EXPECT_LE(std::fabs(s.front()), lsb);
    EXPECT_LE(std::fabs(s.back()), lsb);
}

// Each case is named after its effect so a failure shows which file it came from.
INSTANTIATE_TEST_SUITE_P(Effects, WaveResource, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

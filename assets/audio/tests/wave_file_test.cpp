#include "assets/audio/wave_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "file_reading.h"

namespace {

class WaveFileTest : public ::testing::Test {
  protected:
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("zel_wave_file_test_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
};

// An odd count of 8-bit samples needs a pad byte to keep the RIFF chunks
// word-aligned; the data size still counts the samples alone.
TEST_F(WaveFileTest, OddEightBitDataIsPaddedAndValuesAreClipped) {
    audio::WriteWaveFile(dir_ / "odd.wav", 8, 22050, {0.0, 2.0, -2.0});
    const auto file = audio::testing::ReadBytes(dir_ / "odd.wav");
    ASSERT_EQ(file.size(), 44u + 4u);
    EXPECT_EQ(audio::testing::Le32(file, 4), file.size() - 8);
    EXPECT_EQ(audio::testing::Le32(file, 40), 3u);
    EXPECT_EQ(file[44], 128);  // silence sits at the middle of unsigned 8 bit
    EXPECT_EQ(file[45], 255);
    EXPECT_EQ(file[46], 1);
}

TEST_F(WaveFileTest, SixteenBitIsSignedLittleEndian) {
    audio::WriteWaveFile(dir_ / "s16.wav", 16, 8000, {-1.0, 0.5});
    const auto file = audio::testing::ReadBytes(dir_ / "s16.wav");
    ASSERT_EQ(file.size(), 48u);
    EXPECT_EQ(static_cast<std::int16_t>(audio::testing::Le16(file, 44)), -32767);
    EXPECT_EQ(static_cast<std::int16_t>(audio::testing::Le16(file, 46)), 16384);
}

TEST_F(WaveFileTest, FailuresAreReported) {
    EXPECT_THROW(audio::WriteWaveFile(dir_ / "no" / "such" / "folder.wav", 8, 22050, {0.0}),
                 std::runtime_error);
    EXPECT_THROW(audio::WriteWaveFile(dir_ / "x.wav", 12, 22050, {0.0}), std::runtime_error);
}

}  // namespace

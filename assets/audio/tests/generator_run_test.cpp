// A second run of the generator writes the same bytes as the build's run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "file_reading.h"

namespace {

TEST(AudioGenerator, SecondRunWritesTheSameBytes) {
    // A per-process temp directory keeps parallel runs apart, and removing it first means a stale
    // run's files can't pass the byte comparison.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("zel_audio_generator_rerun_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Each path is quoted so spaces survive the shell; the generator gets the wave folder and the
    // MP3 path as its two arguments.
    const std::string command = std::string("\"") + ZEL_AUDIO_GENERATOR + "\" \"" +
                                (dir / "waves").string() + "\" \"" +
                                (dir / "music" / "music.mp3").string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* name : {"snd", "Shoot", "Menu", "shoot1", "shoot2"}) {
        const std::string file = std::string(name) + ".wav";
        EXPECT_EQ(audio::testing::ReadBytes(dir / "waves" / file),
                  audio::testing::ReadBytes(std::filesystem::path(ZEL_AUDIO_WAVE_DIR) / file))
            << file;
    }
    EXPECT_EQ(audio::testing::ReadBytes(dir / "music" / "music.mp3"),
              audio::testing::ReadBytes(ZEL_MUSIC_MP3));
    std::filesystem::remove_all(dir);
}

TEST(AudioGenerator, MissingArgumentsAreAUsageError) {
    // Run without arguments, the generator must exit nonzero; stderr goes to /dev/null so the
    // usage message doesn't fill the test log.
    EXPECT_NE(std::system((std::string("\"") + ZEL_AUDIO_GENERATOR + "\" 2>/dev/null").c_str()), 0);
}

}  // namespace

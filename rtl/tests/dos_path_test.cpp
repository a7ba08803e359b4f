/*
 * Checks that backslash-separated DOS paths are mapped onto the real folder by matching each
 * component without regard to case. Components with no match are kept as written, and FileExists
 * is false for folders. Each test gets its own folder under the temp directory and runs with it as
 * the working directory.
 */
#include "rtl/dos_path.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

class DosPathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random seed and test name keep runs from sharing a folder; remove_all clears one
        // left by an earlier run.
        root_ = fs::temp_directory_path() /
                ("dos_path_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "Data" / "All_MP3");
        std::ofstream(root_ / "Data" / "All_MP3" / "Music.mp3") << "x";
        // A folder with a file-like name, so FileExists cannot pass on the name alone.
        fs::create_directories(root_ / "data_dir_named_like_file.bmp");
        old_ = fs::current_path();
        fs::current_path(root_);
    }
    void TearDown() override {
        // The working directory is restored before the removal, since the folder being removed is
        // the current one.
        fs::current_path(old_);
        fs::remove_all(root_);
    }
    fs::path root_, old_;
};

TEST_F(DosPathTest, MatchesEveryComponentWithoutRegardToCase) {
    EXPECT_EQ(rtl::MapPath("data\\all_mp3\\music.mp3"), fs::path("Data/All_MP3/Music.mp3"));
    EXPECT_EQ(rtl::MapPath("Data\\All_mp3\\Music.MP3"), fs::path("Data/All_MP3/Music.mp3"));
    EXPECT_TRUE(rtl::FileExists("DATA\\ALL_MP3\\MUSIC.MP3"));
}

TEST_F(DosPathTest, KeepsUnmatchedComponentsAsWritten) {
    EXPECT_EQ(rtl::MapPath("data\\all_zel\\opt.zel"), fs::path("Data/all_zel/opt.zel"));
    EXPECT_FALSE(rtl::FileExists("data\\all_zel\\opt.zel"));
}

TEST_F(DosPathTest, FolderIsNoFile) {
    EXPECT_FALSE(rtl::FileExists("data_dir_named_like_file.bmp"));
    EXPECT_FALSE(rtl::FileExists("data"));
}

}  // namespace

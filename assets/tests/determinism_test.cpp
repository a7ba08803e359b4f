// The generator gives the same bytes at every run: two fresh runs match each
// other and the folder the build made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "assets/generator/asset_generator.h"
#include "picture_decoding.h"

namespace {

// Maps each regular file's path, relative to root, onto its bytes. Because std::map orders its
// keys, two trees compare equal exactly when they hold the same names with the same contents,
// whatever order the directory iterator visits them in.
std::map<std::string, std::vector<std::uint8_t>> ReadTree(const std::filesystem::path& root) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] = ReadBytes(entry.path());
    }
    return files;
}

// Each test gets a temporary root named by the process id, emptied in SetUp and removed in
// TearDown, so files left by an earlier run cannot make the two runs match.
class TwoRuns : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            std::filesystem::temp_directory_path() / ("zel_assets_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    zel_assets::OutputFolders Run(const std::string& name) {
        // The two runs differ only in their folder names, "first" and "second"; the third member
        // is left empty in both.
        zel_assets::OutputFolders folders{root_ / name / "game", root_ / name / "resources", {}};
        zel_assets::GenerateAssets(folders);
        return folders;
    }
    std::filesystem::path root_;
};

TEST_F(TwoRuns, GiveTheSameBytes) {
    const auto first = Run("first");
    const auto second = Run("second");
    const auto first_game = ReadTree(first.game_folder);
    EXPECT_EQ(first_game, ReadTree(second.game_folder));
    EXPECT_EQ(ReadTree(first.resources), ReadTree(second.resources));
    EXPECT_EQ(first_game.size(), 95u + 1u + 2u);  // pictures, intro.jpg, opt.zel and res.zel

    // And the same as the build's own output.
    for (const auto& [path, bytes] : first_game) {
        // ZEL_GAME_DIR and ZEL_RESOURCES_DIR are the folders the build filled. A file missing
        // there reads as no bytes and fails the comparison, reported with its path.
        EXPECT_EQ(ReadBytes(std::filesystem::path(ZEL_GAME_DIR) / path), bytes) << path;
    }
    for (const auto& [path, bytes] : ReadTree(first.resources)) {
        EXPECT_EQ(ReadBytes(std::filesystem::path(ZEL_RESOURCES_DIR) / path), bytes) << path;
    }
}

TEST_F(TwoRuns, UnwritableFolderIsReported) {
    const auto blocked = root_ / "blocked";
    // Only root_ is created, and a plain file then takes the name "blocked", so making
    // blocked/game beneath it has to fail and GenerateAssets must raise std::runtime_error.
    std::filesystem::create_directories(root_);
    { std::ofstream(blocked) << "a file where a folder should be"; }
    EXPECT_THROW(zel_assets::GenerateAssets({blocked / "game", blocked / "resources", {}}),
                 std::runtime_error);
}

}  // namespace

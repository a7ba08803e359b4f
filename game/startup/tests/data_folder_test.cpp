// The generated game folder: every file the game checks for or loads is
// there, decodes, and has the size the game's rules rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/generator/picture_catalog.h"
#include "assets/tests/picture_decoding.h"
#include "game/startup/picture_loading.h"
#include "game/startup/required_files.h"

namespace zel::testing {
namespace {

const std::filesystem::path kGameDir = ZEL_GAME_DIR;
const std::filesystem::path kResourcesDir = ZEL_RESOURCES_DIR;

// The game's own path literals, backslashes and all, mapped the way the
// game maps them onto the generated (lower-case) folder.
std::filesystem::path InGameFolder(std::string game_path) {
    std::replace(game_path.begin(), game_path.end(), '\\', '/');
    std::transform(game_path.begin(), game_path.end(), game_path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return kGameDir / game_path;
}

TEST(DataFolder, HoldsEveryFileTheStartUpCheckNames) {
    const std::vector<std::string> required = zel::RequiredFiles();
    ASSERT_EQ(required.size(), 77u);
    for (const std::string& path : required) {
        EXPECT_TRUE(std::filesystem::is_regular_file(InGameFolder(path))) << path;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(InGameFolder("data\\all_zel\\res.zel")));
}

// The loading reads some pictures that the check does not name (the
// bonuses, "ufo" and the panels); the loading picture comes before both.
TEST(DataFolder, HoldsEveryPictureTheLoadingReads) {
    EXPECT_TRUE(std::filesystem::is_regular_file(InGameFolder("data\\all_jpg\\intro.jpg")));
    for (const zel::PictureLoadStep& step : zel::PictureLoadList()) {
        if (step.music) continue;
        EXPECT_TRUE(std::filesystem::is_regular_file(InGameFolder(step.file))) << step.file;
    }
}

TEST(DataFolder, KindEightAndItsShotAreBuiltInNotInTheFolder) {
    for (const char* name : {"bos1.bmp", "bos2.bmp", "bos3.bmp", "pula7.bmp"}) {
        EXPECT_FALSE(std::filesystem::exists(kGameDir / "data/all_bmp" / name)) << name;
        EXPECT_FALSE(std::filesystem::exists(kGameDir / "data/all_bmp/x" / name)) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(kResourcesDir / name)) << name;
    }
}

std::filesystem::path FileOf(const zel_assets::PictureSpec& spec) {
    return (spec.destination == zel_assets::Destination::kResources ? kResourcesDir : kGameDir) /
           spec.file;
}

TEST(Pictures, EveryPictureDecodesAtItsSize) {
    for (const auto& spec : zel_assets::GamePictures()) {
        const auto picture = DecodePicture(FileOf(spec));
        ASSERT_TRUE(picture.has_value()) << spec.file;
        EXPECT_EQ(picture->width, spec.width) << spec.file;
        EXPECT_EQ(picture->height, spec.height) << spec.file;
    }
}

// Sizes the rules depend on: screens fill one half of the playfield, the
// HUD panel spans its width, the player's box bounds its movement, the
// loading picture and the banner fit their forms.
TEST(Pictures, HaveTheSizesTheGameReliesOn) {
    struct Case {
        std::filesystem::path file;
        int width, height;
    };
    std::vector<Case> cases = {{kGameDir / "data/all_jpg/intro.jpg", 637, 477},
                               {kResourcesDir / "Banner.jpg", 300, 150},
                               {kResourcesDir / "Au1.jpg", 400, 600},
                               {kGameDir / "data/all_jpg/au1x.jpg", 400, 600},
                               {kGameDir / "data/all_jpg/q1x.jpg", 400, 600},
                               {kGameDir / "data/all_jpg/readx.jpg", 400, 600}};
    for (const char* group : {"rm", "rb", "lvl"}) {
        const int count = std::string(group) == "rm" ? 6 : std::string(group) == "rb" ? 5 : 2;
        for (int n = 1; n <= count; ++n) {
            cases.push_back(
                {kGameDir / "data/all_jpg" / (group + std::to_string(n) + "x.jpg"), 400, 600});
        }
    }
    for (int n = 1; n <= 3; ++n) {
        cases.push_back(
            {kGameDir / "data/all_bmp/x" / ("panel" + std::to_string(n) + ".bmp"), 800, 80});
        cases.push_back(
            {kGameDir / "data/all_bmp" / ("player" + std::to_string(n) + ".bmp"), 100, 50});
        cases.push_back(
            {kGameDir / "data/all_bmp" / ("playerg" + std::to_string(n) + ".bmp"), 100, 50});
    }
    for (const Case& c : cases) {
        const auto picture = DecodePicture(c.file);
        ASSERT_TRUE(picture.has_value()) << c.file;
        EXPECT_EQ(picture->width, c.width) << c.file;
        EXPECT_EQ(picture->height, c.height) << c.file;
    }
}

// Every enemy takes the size of "Ufo1"; a larger picture would be cut by
// nothing but would collide outside its box.
TEST(Pictures, NoEnemyPictureIsLargerThanUfo1) {
    const auto ufo1 = DecodePicture(kGameDir / "data/all_bmp/x/ufo1.bmp");
    ASSERT_TRUE(ufo1.has_value());
    std::vector<std::filesystem::path> enemies;
    for (const char* prefix : {"ufo", "00", "disp", "bss", "sdsa", "hunt", "bug", "gad"}) {
        for (int f = 1; f <= 3; ++f)
            enemies.push_back(kGameDir / "data/all_bmp/x" / (prefix + std::to_string(f) + ".bmp"));
    }
    for (int f = 1; f <= 3; ++f)
        enemies.push_back(kResourcesDir / ("bos" + std::to_string(f) + ".bmp"));
    for (const auto& path : enemies) {
        const auto picture = DecodePicture(path);
        ASSERT_TRUE(picture.has_value()) << path;
        EXPECT_LE(picture->width, ufo1->width) << path;
        EXPECT_LE(picture->height, ufo1->height) << path;
    }
}

TEST(DataFiles, OptionsFileHoldsTheSettingsToolDefaults) {
    const std::vector<std::uint8_t> expected = {'0', 13,  10,  '0', 13, 10,  '0', 13,
                                                10,  '1', '6', 13,  10, '1', 13,  10};
    EXPECT_EQ(ReadBytes(kGameDir / "data/all_zel/opt.zel"), expected);
}

TEST(DataFiles, RecordsFileHoldsTheResetTable) {
    std::vector<std::uint8_t> expected;
    for (int place = 0; place < 10; ++place) {
        for (int b : {0xCD, 0xE8, 0xEA, 0xF2, 0xEE, 13, 10, 0x30, 13, 10})
            expected.push_back(static_cast<std::uint8_t>(b));
    }
    for (int b : {0x30, 13, 10}) expected.push_back(static_cast<std::uint8_t>(b));
    ASSERT_EQ(expected.size(), 103u);
    EXPECT_EQ(ReadBytes(kGameDir / "data/all_zel/res.zel"), expected);
}

}  // namespace
}  // namespace zel::testing

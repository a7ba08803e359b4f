/*
 * Checks the two lists that drive the start-up. One is the 77 required-file paths with their order
 * and missing-file message. The other is the picture load steps with their gauge increments and
 * the single music step.
 */
#include "game/startup/required_files.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/startup/picture_loading.h"

namespace {

TEST(RequiredFiles, AreTheSeventySevenPathsInTheirRowOrder) {
    const auto paths = zel::RequiredFiles();
    ASSERT_EQ(paths.size(), 77u);
    const struct {
        std::size_t index;
        const char* path;
    } cases[] = {
        {0, "data\\all_bmp\\player1.bmp"},  {3, "data\\all_bmp\\x\\001.bmp"},
        {14, "data\\all_bmp\\x\\bug3.bmp"}, {18, "data\\all_bmp\\pula1.bmp"},
        {23, "data\\all_bmp\\pula6.bmp"},   {30, "data\\all_bmp\\playerg1.bmp"},
        {42, "data\\all_bmp\\b1.bmp"},      {59, "data\\all_bmp\\bo9.bmp"},
        {60, "data\\all_jpg\\rb1x.jpg"},    {70, "data\\all_jpg\\rm6x.jpg"},
        {73, "data\\all_jpg\\q1x.jpg"},     {74, "data\\all_jpg\\au1x.jpg"},
        {75, "data\\all_jpg\\readx.jpg"},   {76, "data\\all_bmp\\star.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(paths[c.index], c.path) << "at " << c.index;
}

TEST(RequiredFiles, MissingFileMessageNamesThePathAsWritten) {
    EXPECT_EQ(zel::MissingFileMessage("data\\all_mp3\\music.mp3"),
              "Файл не найден: data\\all_mp3\\music.mp3 . Не могу запустиься без него.");
}

TEST(PictureLoadList, LoadsNinetyFourPicturesWithTheMusicBetweenRbAndQ) {
    const auto steps = zel::PictureLoadList();
    int loads = 0, total = 0;
    std::size_t music = 0;
    // Every step adds to the gauge total, but only non-music steps count as loads. The music
    // step's index is kept so its neighbours can be checked.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        total += steps[i].progress;
        if (steps[i].music)
            music = i;
        else
            ++loads;
    }
    EXPECT_EQ(loads, 94);
    EXPECT_EQ(total, 107);  // more than the gauge's 100: it is full from rb4 on
    ASSERT_GT(music, 0u);
    EXPECT_EQ(steps[music - 1].item, "rb5");
    EXPECT_EQ(steps[music + 1].item, "q1");
    // The item name and its file name differ here: step 11 loads item nex1 from 001.bmp.
    EXPECT_EQ(steps[11].item, "nex1");
    EXPECT_EQ(steps[11].file, "data\\all_bmp\\x\\001.bmp");
}

}  // namespace

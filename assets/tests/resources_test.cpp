// The files built into the game program.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/game_resources.h"
#include "picture_decoding.h"

namespace {

// Copies the embedded bytes into a vector so EXPECT_EQ can compare them with what ReadBytes
// returns.
std::vector<std::uint8_t> Bytes(std::span<const unsigned char> span) {
    return {span.begin(), span.end()};
}

TEST(GameResource, HoldsEveryGeneratedResourceByteForByte) {
    int count = 0;
    // Each file is looked up by its stem, so "Au1.jpg" is asked for as "Au1". The count of 6 then
    // ties the checked names to the folder's size.
    for (const auto& entry : std::filesystem::directory_iterator(ZEL_RESOURCES_DIR)) {
        const std::string name = entry.path().stem().string();
        EXPECT_EQ(Bytes(GameResource(name)), ReadBytes(entry.path())) << name;
        ++count;
    }
    EXPECT_EQ(count, 6);  // Au1, Banner, bos1 to bos3, pula7
}

TEST(GameResource, MatchesNamesWithoutRegardToCase) {
    ASSERT_FALSE(GameResource("Au1").empty());
    // Equal data pointers show that names in different case reach the same stored bytes, not a
    // copy.
    EXPECT_EQ(GameResource("au1").data(), GameResource("Au1").data());
    EXPECT_EQ(GameResource("BOS2").data(), GameResource("bos2").data());
    EXPECT_EQ(GameResource("PULA7").data(), GameResource("pula7").data());
}

TEST(GameResource, IsEmptyForAnUnknownName) {
    for (const char* name : {"", "Au", "Au1.jpg", "bos4", "Banners"})
        EXPECT_TRUE(GameResource(name).empty()) << name;
}

}  // namespace

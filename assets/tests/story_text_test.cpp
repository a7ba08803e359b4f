/*
 * Joins the story's paragraphs, each followed by a newline, and checks that the sentence about
 * gads and flagships appears in the accusative form, while the nominative form "флагманы штаб"
 * does not.
 */
#include "assets/generator/story_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Story() {
    std::string story;
    for (std::string_view paragraph : zel_assets::kStoryParagraphs)
        story.append(paragraph).append("\n");
    return story;
}

// The costly kinds are named in the accusative after "брать".
TEST(StoryText, TheHeadquartersWantsTheGadsAndFlagshipsTakenWhole) {
    const std::string story = Story();
    EXPECT_NE(story.find("Гадов и флагманов штаб велел брать целыми"), std::string::npos) << story;
    EXPECT_EQ(story.find("флагманы штаб"), std::string::npos) << story;
}

}  // namespace

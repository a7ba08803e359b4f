/*
 * Checks ApplicationTitle against sample paths: the title is the file name up to its first full
 * stop, with its first letter kept as it is and the rest in lower case.
 */
#include "rtl/application_title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* path;
    const char* title;
};

class ApplicationTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, FileNameUpToFirstFullStopWithLowerCaseTail) {
    EXPECT_EQ(rtl::ApplicationTitle(GetParam().path), GetParam().title);
}

// The Windows-style path shows that backslashes also separate folders, and the empty path gives an
// empty title.
INSTANTIATE_TEST_SUITE_P(Paths, ApplicationTitleTest,
                         ::testing::Values(TitleCase{"./Zel", "Zel"},
                                           TitleCase{"/opt/game/ZELCONF", "Zelconf"},
                                           TitleCase{"zel.exe", "zel"},
                                           TitleCase{"C:\\Games\\ZeL.Game.exe", "Zel"},
                                           TitleCase{"", ""}));

}  // namespace

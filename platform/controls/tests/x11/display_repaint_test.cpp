// The display's picture on a real X server without a window manager, where
// nothing keeps what a window shows: another window mapped over it and
// unmapped again leaves its own pixels there until the display presents.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/controls/dx_draw.h"
#include "platform/controls/tests/x11/x11_screen.h"
#include "platform/forms/form.h"
#include "platform/forms/tests/x11/no_window_manager_test.h"

// SDL's X11 video starts D-Bus for its input methods, and libdbus keeps a
// little memory until the process ends; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace platform::testing {
namespace {

class DisplayRepaintTest : public NoWindowManagerTest {
  protected:
    DisplayRepaintTest() : screen(DisplayName()) {}
    X11Screen screen;
};

// No frame runs after the first (the game's timers are off while its result
// dialog is up): when a window that covered part of the playfield goes, the
// display presents its last frame there again by itself.
TEST_F(DisplayRepaintTest, APartOfThePictureThatWasCoveredIsShownAgainWithoutAFrame) {
    TForm form(*app, 803, 572);
    TDXDraw draw(form);
    form.SetLeft(100);
    form.SetTop(80);
    form.Show();
    draw.Initialize();
    draw.Fill(clRed);
    draw.Flip();
    const SDL_Point origin = screen.Origin(XWindowOf(form));
    const SDL_Point probe{origin.x + 300, origin.y + 200};
    ASSERT_TRUE(RunUntil([&] {
        draw.Flip();
        return screen.PixelAt(probe.x, probe.y) == 0xFF0000;
    })) << "the first frame never showed";

    // What lies on the back surface now is a frame under way, not shown yet.
    draw.Fill(clBlue);
    screen.Cover({origin.x + 250, origin.y + 150, 200, 150});
    ASSERT_EQ(screen.PixelAt(probe.x, probe.y), 0xFFFFFFu) << "the cover is not on the screen";
    const std::uint64_t presents = draw.Presents();
    screen.Uncover();
    EXPECT_TRUE(RunUntil([&] { return screen.PixelAt(probe.x, probe.y) == 0xFF0000; }))
        << "the uncovered part shows " << std::hex << screen.PixelAt(probe.x, probe.y);
    EXPECT_GT(draw.Presents(), presents);
    EXPECT_EQ(screen.PixelAt(origin.x + 10, origin.y + 10), 0xFF0000u);
}

}  // namespace
}  // namespace platform::testing

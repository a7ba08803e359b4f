// The display's window from the moment it is mapped until its first frame,
// on a real X server with and without a window manager, in every screen
// mode, set up the way the game sets it up: shown first, kept out of sight
// while the game loads, then placed or taken to full screen and initialised.
// A white window lies under it the whole time, as a desktop's picture
// would, so a part of the window that nobody paints shows white; under
// openbox the window manager's own frame shows white there as well.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/controls/dx_draw.h"
#include "platform/controls/tests/x11/window_sampler.h"
#include "platform/controls/tests/x11/x11_screen.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/tests/x11/run_until.h"
#include "platform/forms/tests/x11/x_window_of.h"
#include "rtl/tests/x11/openbox_window_manager.h"
#include "rtl/tests/x11/xvfb_server.h"

namespace platform::testing {
namespace {

constexpr unsigned long kPictureColor = 0xFF0000;

struct Mode {
    const char* name;
    bool window_manager;
    bool full_screen;
    int bits;
};

void PrintTo(const Mode& mode, std::ostream* os) {
    *os << mode.name;
}

class DisplayBlackUntilDrawnTest : public ::testing::TestWithParam<Mode> {
  protected:
    DisplayBlackUntilDrawnTest() {
        // The window manager must hold the screen before SDL looks for one.
        if (GetParam().window_manager)
            window_manager_ = std::make_unique<rtl::testing::OpenboxWindowManager>(Display());
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("DISPLAY", Display().c_str(), 1);
        app = std::make_unique<TApplication>();
    }

    const std::string& Display() const { return server_.DisplayName(); }

    // Runs the event loop until `done` or until the patience runs out.
    bool RunUntil(const std::function<bool()>& done, Uint64 patience_ms = kPatienceMs) {
        return platform::testing::RunUntil(*app, done, patience_ms);
    }

  private:
    rtl::testing::XvfbServer server_;
    std::unique_ptr<rtl::testing::OpenboxWindowManager> window_manager_;

  protected:
    std::unique_ptr<TApplication> app;
};

TEST_P(DisplayBlackUntilDrawnTest, TheWindowShowsOnlyBlackUntilTheFirstFrameAndThenItsPicture) {
    const Mode& mode = GetParam();
    X11Screen screen(Display());
    screen.Cover({0, 0, 1024, 768});
    screen.LowerCover();
    TForm form(*app, 803, 572);
    TDXDraw draw(form);

    // Shown at its start, then out of sight while the game loads.
    WindowSampler sampler(Display(), XWindowOf(form.Window()), kPictureColor);
    form.Show();
    form.SetLeft(-1000);
    form.SetTop(-1000);
    RunUntil([] { return false; }, 100);

    form.Show();
    draw.Finalize();
    draw.SetBitCount(mode.bits);
    if (mode.full_screen) {
        draw.Options.insert(doFullScreen);
    } else {
        form.SetLeft(112);
        form.SetTop(84);
    }
    draw.Initialize();
    // The game creates its sprites before its first frame: no frame yet.
    RunUntil([] { return false; }, 300);

    draw.Fill(clRed);
    const bool shown = RunUntil([&] {
        draw.Flip();
        return sampler.PictureSeen();
    });
    sampler.Stop();
    EXPECT_TRUE(shown) << "the first frame never showed";
    EXPECT_GT(sampler.Samples(), 0) << "the window was never watched";
    const std::optional<WindowSampler::Stray>& stray = sampler.FirstStray();
    EXPECT_FALSE(stray.has_value())
        << "the window showed " << std::hex << stray->color << std::dec << " at (" << stray->x
        << ", " << stray->y << ") " << stray->ms << " ms into the watch";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DisplayBlackUntilDrawnTest,
    ::testing::Values(Mode{"FullScreen32UnderOpenbox", true, true, 32},
                      Mode{"FullScreen16UnderOpenbox", true, true, 16},
                      Mode{"WindowUnderOpenbox", true, false, 32},
                      Mode{"FullScreen32WithoutWindowManager", false, true, 32},
                      Mode{"FullScreen16WithoutWindowManager", false, true, 16},
                      Mode{"WindowWithoutWindowManager", false, false, 32}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::testing

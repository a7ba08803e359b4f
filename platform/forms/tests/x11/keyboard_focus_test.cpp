// The keyboard focus on a real X server without a window manager. There
// nobody hands the focus on: a window unmapped while it holds the focus
// leaves it to no window at all, and a raised window does not take it.
#include <SDL.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/tests/x11/x11_application_fixture.h"
#include "platform/forms/tests/x11/xtest_keyboard.h"
#include "platform/forms/timer.h"
#include "platform/input/virtual_keys.h"

// SDL's X11 video starts D-Bus for its input methods, and libdbus keeps a
// little memory until the process ends; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

using platform::testing::XTestKeyboard;

class NoWindowManagerTest : public platform::testing::X11ApplicationTest {
  protected:
    NoWindowManagerTest() : keyboard(std::make_unique<XTestKeyboard>(DisplayName())) {}

    // Asks the X server only, without running the event loop.
    bool WaitForFocusOn(const platform::TForm& form) {
        const Uint64 deadline = SDL_GetTicks64() + kPatienceMs;
        while (keyboard->FocusWindow() != XWindowOf(form)) {
            if (SDL_GetTicks64() > deadline) return false;
            SDL_Delay(5);
        }
        return true;
    }

    static XTestKeyboard::XWindow XWindowOf(const platform::TForm& form) {
        return platform::testing::XWindowOf(form.Window());
    }

    std::unique_ptr<XTestKeyboard> keyboard;
};

// How the modal form closes on Enter: by its result alone, or, as the game's
// result dialog does, by showing the first form again before it ends.
struct Closing {
    const char* name;
    bool shows_first_form;
};

void PrintTo(const Closing& closing, std::ostream* os) {
    *os << closing.name;
}

class ModalFormTest : public NoWindowManagerTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ModalFormTest, AKeyReachesTheFirstFormOnceTheModalFormHasClosed) {
    platform::TForm first(*app, 200, 200);
    platform::TForm modal(*app, 100, 100);
    std::vector<int> first_keys;
    first.OnKeyDown = [&](platform::TObject*, std::uint16_t& key, platform::TShiftState) {
        first_keys.push_back(key);
    };
    bool modal_had_focus = false;
    modal.OnActivate = [&](platform::TObject*) {
        modal_had_focus = WaitForFocusOn(modal);
        keyboard->Type(XK_Return);
    };
    modal.OnKeyDown = [&](platform::TObject*, std::uint16_t& key, platform::TShiftState) {
        if (key != platform::vk::Return) return;
        if (GetParam().shows_first_form) first.Show();
        modal.SetModalResult(platform::mrOk);
    };

    first.Show();
    ASSERT_TRUE(RunUntil([&] { return keyboard->FocusWindow() == XWindowOf(first); }))
        << "the first form never got the keyboard focus";
    // Off both windows, so no key can reach a window by standing under the pointer.
    keyboard->MovePointerTo(0, 0);

    platform::TTimer give_up(*app);
    give_up.SetInterval(static_cast<int>(kPatienceMs));
    give_up.OnTimer = [&](platform::TObject*) { modal.SetModalResult(platform::mrCancel); };
    const int result = modal.ShowModal();
    give_up.SetEnabled(false);
    EXPECT_TRUE(modal_had_focus) << "the modal form did not get the keyboard focus when it opened";
    ASSERT_EQ(result, platform::mrOk) << "the Enter typed to the modal form never reached it";

    keyboard->Type(XK_a);
    EXPECT_TRUE(RunUntil([&] { return !first_keys.empty(); }))
        << "the key typed after the modal form closed reached no form";
    EXPECT_EQ(first_keys, std::vector<int>{'A'});
    EXPECT_EQ(keyboard->FocusWindow(), XWindowOf(first));
}

INSTANTIATE_TEST_SUITE_P(Closings, ModalFormTest,
                         ::testing::Values(Closing{"ByItsResult", false},
                                           Closing{"ShowingTheFirstForm", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

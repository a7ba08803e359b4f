// The main form's keys on a real X server without a window manager, typed
// through XTEST as a player types them, with the pointer over the display.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/main_form.h"
#include "platform/forms/tests/x11/no_window_manager_test.h"

// SDL's X11 video starts D-Bus for its input methods, and libdbus keeps a
// little memory until the process ends; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace zel::testing {
namespace {

class MainFormKeysTest : public platform::testing::NoWindowManagerTest {
  protected:
    MainFormKeysTest() : form(std::make_unique<zel::TMainForm>(*app)) {
        zel::MainForm = form.get();
    }
    ~MainFormKeysTest() override { zel::MainForm = nullptr; }

    std::unique_ptr<zel::TMainForm> form;
};

// The display hands on to the form's handling any key that reaches it; since
// it never holds the focus, a key typed once runs each handler once.
TEST_F(MainFormKeysTest, AKeyTypedOnceRunsTheFormsKeyHandlersOnce) {
    std::vector<int> keys_down;
    std::vector<std::string> keys_pressed;
    form->OnKeyDown = [&](platform::TObject*, std::uint16_t& key, platform::TShiftState) {
        keys_down.push_back(key);
    };
    form->OnKeyPress = [&](platform::TObject*, std::string& key) { keys_pressed.push_back(key); };

    form->Show();
    ASSERT_TRUE(RunUntil([&] { return keyboard->FocusWindow() == XWindowOf(*form); }))
        << "the main form never got the keyboard focus";
    keyboard->MovePointerTo(form->Left() + 400, form->Top() + 300);

    keyboard->Type(XK_2);
    ASSERT_TRUE(RunUntil([&] { return !keys_down.empty() && !keys_pressed.empty(); }))
        << "the key reached no handler";
    // Time for a second delivery of the same key to arrive, if there were one.
    RunUntil([] { return false; }, 300);

    EXPECT_EQ(keys_down, std::vector<int>{'2'});
    EXPECT_EQ(keys_pressed, std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace zel::testing

#include "game/startup/main_form_handlers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/global_game_state.h"
#include "game/tests/headless_game.h"
#include "platform/input/virtual_keys.h"

namespace zel::testing {
namespace {

// Each folder connects its own handlers; the start-up's connection must
// leave none of them out, or the program would miss a whole folder's events.
class MainFormHandlers : public ::testing::Test, public HeadlessGame {
  protected:
    MainFormHandlers() { zel::ConnectMainFormHandlers(*main); }
};

TEST_F(MainFormHandlers, EveryFoldersHandlersRunFromTheFormsEvents) {
    // A later activation: no loading, only the timers and the records test.
    zel::Started = 1;
    Write("data\\all_zel\\res.zel", rtl::testing::ResetRecordsBytes());
    main->Timer1.SetEnabled(false);
    main->Show();
    app->RunPass(false);
    EXPECT_TRUE(main->Timer1.Enabled()) << "FormActivate";
    EXPECT_TRUE(boxes.Shown.empty());

    std::uint16_t down = platform::vk::Down;
    main->KeyDown(down, {});
    EXPECT_EQ(zel::MenuIndex, 2) << "FormKeyDown";
    std::string three = "3";
    main->KeyPress(three);
    EXPECT_EQ(zel::Weapon, 3) << "FormKeyPress";

    main->Button2.Click();
    EXPECT_EQ(main->DXSpriteEngine.Count(), 301 + 13 + 1) << "Button2Click";
    zel::Level = 1;
    main->Button1.Click();
    EXPECT_EQ(main->DXSpriteEngine.Count(), 315 + 3 + 501) << "Button1Click";
}

}  // namespace
}  // namespace zel::testing

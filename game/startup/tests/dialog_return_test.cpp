// The game after the result dialog: the main form active again, its
// activation switching the timers on and reading the records the dialog
// wrote, with the handlers connected as the start-up routine connects them.
#include <string>

#include "game/global_game_state.h"
#include "game/records/tests/dialog_fixture.h"
#include "game/startup/main_form_handlers.h"

namespace zel::testing {
namespace {

class DialogReturn : public DialogTest {
  protected:
    DialogReturn() { zel::ConnectMainFormHandlers(*main); }
};

TEST_F(DialogReturn, AfterTheOkTheMainFormIsActiveAgainAndShowsTheNewTable) {
    Write(kRecords, rtl::testing::ResetRecordsBytes());
    main->Timer1.SetEnabled(false);
    main->DXTimer.SetEnabled(false);
    main->Label1.Caption = "4321";
    std::string shown_score;
    const int result = ShowModalRunning([&] {
        shown_score = dialog->Label2.Caption();
        dialog->st1Click(&dialog->st1);
    });
    EXPECT_EQ(result, platform::mrOk);
    EXPECT_EQ(shown_score, "4321");
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(app->ActiveForm(), main.get());
    EXPECT_EQ(zel::RecordScores[1], 0);  // the globals wait for the activation

    app->RunPass(false);

    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_EQ(zel::RecordNames[1], "\xC8\xE3\xF0\xEE\xEA");
    EXPECT_EQ(zel::RecordScores[1], 4321);
    EXPECT_TRUE(main->Timer1.Enabled());
    EXPECT_TRUE(main->DXTimer.Enabled());
}

TEST_F(DialogReturn, ACloseRequestEndsTheDialogWithoutStoringAndTheGameGoesOn) {
    Write(kRecords, rtl::testing::ResetRecordsBytes());
    main->DXTimer.SetEnabled(false);
    const int result = ShowModalRunning([&] { PushCloseRequest(dialog->WindowId()); });
    EXPECT_EQ(result, platform::mrCancel);
    app->RunPass(false);
    EXPECT_EQ(Records(), rtl::testing::ResetRecordsBytes());
    EXPECT_TRUE(main->DXTimer.Enabled());
    EXPECT_FALSE(app->Terminated());
}

}  // namespace
}  // namespace zel::testing

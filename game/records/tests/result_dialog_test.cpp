/*
 * Drives the result dialog's OK over a scratch records file and checks the exact bytes written.
 * The cases cover where a result is placed, the recomputed check value, code page 1251 names,
 * short files, and files that cannot be used, which must leave both the file and the open dialog
 * as they were. Further tests cover the layout, the OK's colour under the pointer, typing through
 * SDL events, and the name kept from one showing to the next.
 */
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "game/global_game_state.h"
#include "platform/core/colors.h"
#include "platform/display/screen.h"
#include "platform/input/virtual_keys.h"
#include "rtl/file_writer.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/tests/disk_full.h"
#include "rtl/tests/working_folder.h"

namespace {

using zel::testing::DialogTest;
using zel::testing::RecordsWithScores;

// Ten places named by their scores ("s900" ...), in code page 1251 bytes.
std::string NamedRecords(const std::vector<std::int32_t>& scores, std::int32_t check) {
    // The check value is passed apart from the scores, so a case can store a stale one.
    std::string text;
    for (std::int32_t score : scores)
        text += "s" + std::to_string(score) + "\r\n" + std::to_string(score) + "\r\n";
    return text + std::to_string(check) + "\r\n";
}

std::int32_t Sum(const std::vector<std::int32_t>& scores) {
    // Adding as unsigned lets the sum wrap instead of overflowing: 2147483647 + 2147483647 + 6 + 5
    // gives 9.
    std::uint32_t sum = 0;
    for (std::int32_t s : scores) sum += static_cast<std::uint32_t>(s);
    return static_cast<std::int32_t>(sum);
}

TEST_F(DialogTest, TheResultGoesBelowEveryEqualOrBetterPlace) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> before;
        std::int32_t stored_check;
        std::int32_t result;
        std::vector<std::int32_t> after;  // 0 stands for the new entry's place
        int place;                        // 0: not entered
    };
    // In "beating place 10 only", 2 passes only the last score, 1, so it lands at place 10 below
    // the earlier 2. Result 1 beats no place, yet the file is still rewritten with the check value
    // 55. For -3, the first lower score is -7 at index 3, and the lowest int32 drops out.
    const Case cases[] = {
        {"below two equal scores",
         {900, 500, 500, 300, 0, 0, 0, 0, 0, 0},
         2200,
         500,
         {900, 500, 500, 500, 300, 0, 0, 0, 0, 0},
         4},
        {"above place 1",
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         55,
         11,
         {11, 10, 9, 8, 7, 6, 5, 4, 3, 2},
         1},
        {"beating place 10 only",
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         55,
         2,
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 2},
         10},
        {"beating no place: rewritten as it was",
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         55,
         1,
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         0},
        {"a stale check value is made to match",
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         12345,
         1,
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         0},
        {"negative scores compare signed",
         {5, 0, -1, -7, -7, -8, -9, -10, -2000000000, -2147483647 - 1},
         0,
         -3,
         {5, 0, -1, -3, -7, -7, -8, -9, -10, -2000000000},
         4},
        {"a wrapping check value",
         {2147483647, 2147483647, 5, 0, 0, 0, 0, 0, 0, 0},
         3,
         6,
         {2147483647, 2147483647, 6, 5, 0, 0, 0, 0, 0, 0},
         3},
    };
    // Every case enters "new"; the expected text names the new place "new" and each other place
    // "s" plus its score.
    dialog->Edit1.SetText("new");
    for (const Case& c : cases) {
        Write(kRecords, NamedRecords(c.before, c.stored_check));
        Accept(c.result);
        std::string expected;
        for (std::size_t k = 0; k < c.after.size(); ++k) {
            const bool is_new = static_cast<int>(k) + 1 == c.place;
            expected += (is_new ? std::string("new") : "s" + std::to_string(c.after[k])) + "\r\n" +
                        std::to_string(c.after[k]) + "\r\n";
        }
        // The expected check value comes from the scores after the entry, whatever stored_check
        // held.
        expected += std::to_string(Sum(c.after)) + "\r\n";
        EXPECT_EQ(Records(), expected) << c.what;
    }
    // No case shows a message box, not even the one with a stale check value.
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(DialogTest, AfterAResetAResultOfOneTakesPlaceOneInCodePage1251) {
    Write(kRecords, rtl::testing::ResetRecordsBytes());
    // The expected text has the default name with 1 at place 1, then nine places scoring 0, so the
    // check value is 1.
    Accept(1);                                               // the default name
    std::string expected = "\xC8\xE3\xF0\xEE\xEA\r\n1\r\n";  // "Игрок"
    for (int k = 0; k < 9; ++k) expected += "\xCD\xE8\xEA\xF2\xEE\r\n0\r\n";
    EXPECT_EQ(Records(), expected + "1\r\n");
}

TEST_F(DialogTest, NamesAreStoredExactlyAsTyped) {
    const std::pair<const char*, const char*> names[] = {
        {"", ""}, {"  a b  ", "  a b  "}, {"Ёж", "\xA8\xE6"}, {"№€", "\xB9\x88"}};
    // Empty names and spaces are kept untrimmed; the name line holds exactly the code page 1251
    // bytes given as stored.
    for (auto [typed, stored] : names) {
        Write(kRecords, rtl::testing::ResetRecordsBytes());
        dialog->Edit1.SetText(typed);
        Accept(5);
        EXPECT_EQ(Records().substr(0, Records().find("\r\n")), stored) << typed;
    }
}

TEST_F(DialogTest, AShortFileReadsAsEmptyPlacesAndIsWrittenWhole) {
    // The file holds one place; the missing nine read as empty names scoring 0. Result 50 first
    // beats a 0 at index 1, so it takes place 2; the check value is 70 + 50 = 120.
    Write(kRecords, "only\r\n70\r\n");
    dialog->Edit1.SetText("me");
    Accept(50);
    std::string expected = "only\r\n70\r\nme\r\n50\r\n";
    for (int k = 0; k < 8; ++k) expected += "\r\n0\r\n";
    EXPECT_EQ(Records(), expected + "120\r\n");
}

TEST_F(DialogTest, AFileThatCannotBeUsedShowsTheErrorAndKeepsTheDialogAndTheFile) {
    struct Case {
        const char* what;
        std::string content;  // empty: no file
        bool read_only;
        bool disk_full;  // the write fails after its open
        const char* message;
    };
    const std::string full_table = RecordsWithScores({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 45);
    const Case cases[] = {
        {"removed during the game", "", false, false, "File not found."},
        {"read-only", full_table, true, false, "File access denied."},
        {"a score that is not a number", "a\r\n12abc\r\n", false, false, "Invalid numeric input."},
        {"a full disk", full_table, false, true, "I/O error 28."},
    };
    for (const Case& c : cases) {
        // Each case starts without the file, and the case's content, if any, is written fresh.
        Write(kRecords, "");  // the folder stays
        Remove(kRecords);
        if (!c.content.empty()) Write(kRecords, c.content);
        if (c.read_only) ::chmod(Place(kRecords).c_str(), 0444);
        boxes.Shown.clear();
        dialog->SetModalResult(platform::mrNone);

        // The failing write function is set only around the click, so the writes that set up later
        // cases still succeed.
        if (c.disk_full) rtl::SetWriteFunction(&rtl::testing::DiskFull);
        Accept(100);
        rtl::SetWriteFunction(nullptr);

        ASSERT_EQ(boxes.Shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.Shown[0].Text, c.message) << c.what;
        EXPECT_EQ(boxes.Shown[0].Icon, platform::TMsgIcon::Error) << c.what;
        // A file that does not exist reads as the empty string, which matches the empty content of
        // that case.
        EXPECT_EQ(Records(), c.content) << c.what;
        EXPECT_EQ(dialog->ModalResult(), platform::mrNone) << c.what;
        // The error reaches a message box and is not kept as a pending I/O error.
        EXPECT_EQ(rtl::KeptInOutError(), 0) << c.what;
        ::chmod(Place(kRecords).c_str(), 0644);
    }
    // The next click tries again.
    Write(kRecords, rtl::testing::ResetRecordsBytes());
    Accept(100);
    EXPECT_EQ(dialog->ModalResult(), platform::mrOk);
    // The file ends with the check value line for the table holding 100.
    EXPECT_EQ(Records().substr(Records().size() - 5), "100\r\n");
}

TEST_F(DialogTest, LaidOutAsABorderlessBlueWindowInTheScreenCentre) {
    dialog->Show();
    EXPECT_EQ(dialog->ClientWidth(), 300);
    EXPECT_EQ(dialog->ClientHeight(), 150);
    // The centre is halved with integer division.
    EXPECT_EQ(dialog->Left(), (platform::ScreenWidth() - 300) / 2);
    EXPECT_EQ(dialog->Top(), (platform::ScreenHeight() - 150) / 2);
    EXPECT_EQ(dialog->Color, platform::clBlue);
    ASSERT_NE(dialog->Image1.Picture(), nullptr);
    EXPECT_EQ(dialog->Image1.Picture()->w, 300);
    EXPECT_EQ(dialog->Image1.Picture()->h, 150);
    EXPECT_EQ(dialog->Label1.Caption(), "Ваш результат:");
    EXPECT_EQ(dialog->Label2.Caption(), "0");
    EXPECT_EQ(dialog->Edit1.Text(), "Игрок");
    EXPECT_EQ(dialog->Edit1.MaxLength, 10);
    EXPECT_EQ(dialog->st1.Caption(), " OK ");
    EXPECT_EQ(dialog->st1.Color(), platform::clRed);
    EXPECT_EQ(dialog->st1.Font.Name, "MS Sans Serif");
    // The edit box and the OK lie on top: the last controls painted.
    const auto& controls = dialog->Controls();
    // ToFront moved the edit box and the OK to the end, so the five controls end with Edit1 and
    // st1.
    ASSERT_EQ(controls.size(), 5u);
    EXPECT_EQ(controls[0], &dialog->Image1);
    EXPECT_EQ(controls[3], &dialog->Edit1);
    EXPECT_EQ(controls[4], &dialog->st1);
}

TEST_F(DialogTest, TheOkTurnsYellowUnderThePointerAndRedOnlyOverTheBanner) {
    auto& st1 = dialog->st1;
    // Only the OK's handler and the banner's handler set the colour, so a move over the edit box
    // or a label keeps the colour left by the move before.
    const std::pair<std::pair<int, int>, platform::TColor> moves[] = {
        {{260, 130}, platform::clYellow},  // over the OK
        {{100, 100}, platform::clYellow},  // over the edit box
        {{10, 132}, platform::clYellow},   // over a label
        {{20, 20}, platform::clRed},       // over the banner
        {{265, 125}, platform::clYellow},
    };
    for (auto [where, colour] : moves) {
        dialog->MouseMove({}, where.first, where.second);
        EXPECT_EQ(st1.Color(), colour) << where.first << ", " << where.second;
    }
}

TEST_F(DialogTest, TypingReachesTheEditBoxReplacingTheDefaultName) {
    Write(kRecords, rtl::testing::ResetRecordsBytes());
    const Uint32 window = dialog->WindowId();
    // Enter and Escape do not close it; characters code page 1251 lacks and
    // an eleventh character are refused.
    const char* typed[] = {"П", "ё", "т", "р", "✓", "中", "1", "2", "3", "4", "5", "6", "7"};
    ShowModalRunning([&] {
        for (const char* text : typed) PushKey(SDL_SCANCODE_A, window, text);
        PushKey(SDL_SCANCODE_RETURN, window);
        PushKey(SDL_SCANCODE_ESCAPE, window);
        app->ProcessMessages();
        EXPECT_EQ(dialog->ModalResult(), platform::mrNone);
        EXPECT_EQ(dialog->Edit1.Text(), "Пётр123456");
        PushKey(SDL_SCANCODE_BACKSPACE, window);
        app->ProcessMessages();
        EXPECT_EQ(dialog->Edit1.Text(), "Пётр12345");
        dialog->st1Click(&dialog->st1);
    });
    // The first eleven bytes are the nine-character name in code page 1251, then the line break.
    EXPECT_EQ(Records().substr(0, 11), "\xCF\xB8\xF2\xF0\x31\x32\x33\x34\x35\r\n");
}

TEST_F(DialogTest, ASecondRecordShowsTheNameAcceptedTheFirstTime) {
    Write(kRecords, rtl::testing::ResetRecordsBytes());
    main->Label1.Caption = "30";
    // The text typed on the first showing stays in Edit1 for the second, while Label2 takes the
    // main form's caption again on each activation.
    ShowModalRunning([&] {
        dialog->Edit1.SetText("Ann");
        dialog->st1Click(&dialog->st1);
    });
    main->Label1.Caption = "70";
    std::string name, score;
    ShowModalRunning([&] {
        name = dialog->Edit1.Text();
        score = dialog->Label2.Caption();
        dialog->st1Click(&dialog->st1);
    });
    EXPECT_EQ(name, "Ann");
    EXPECT_EQ(score, "70");
    // Result 70 is placed above 30, so both of Ann's entries head the file.
    EXPECT_EQ(Records().substr(0, 18), "Ann\r\n70\r\nAnn\r\n30\r\n");
}

}  // namespace

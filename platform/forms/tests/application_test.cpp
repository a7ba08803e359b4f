/*
 * Exercises the event loop of a headless application: frame timer frames, modal dialogs and their
 * results, close requests, key and text events, focus changes, message boxes and exceptions
 * escaping handlers, plus UTF-8 splitting and the headless driver guard. Each test queues SDL
 * events or acts from inside a handler, runs passes with RunPass, then compares a log of handler
 * calls or the recorded boxes with the exact sequence it expects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "application_fixture.h"
#include "platform/core/utf8.h"
#include "platform/forms/dx_timer.h"
#include "platform/forms/form.h"
#include "platform/forms/headless_guard.h"
#include "platform/input/virtual_keys.h"
#include "rtl/application_title.h"

namespace {

using platform::TForm;
using platform::TMsgIcon;
using platform::TObject;
using platform::testing::ApplicationTest;

class MessageBoxTest : public ApplicationTest {};

TEST_F(MessageBoxTest, MessagesAndErrorsAreTitledWithTheApplicationTitle) {
    // A plain message is recorded with no icon and, as the next lines check, titled with the
    // application's title.
    app->ShowMessage("Файл не найден: data\\all_bmp\\player1.bmp . Не могу запустиься без него.");
    app->Guard([] { throw std::runtime_error("Image 'bos9' not found"); });
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Title, app->Title());
    EXPECT_EQ(boxes.Shown[0].Icon, TMsgIcon::None);
    // Guard catches the exception and shows its message as an error with a full stop added: "Image
    // 'bos9' not found" becomes "Image 'bos9' not found.".
    EXPECT_EQ(boxes.Shown[1].Text, "Image 'bos9' not found.");
    EXPECT_EQ(boxes.Shown[1].Icon, TMsgIcon::Error);
    EXPECT_EQ(boxes.Shown[1].Title, app->Title());
    EXPECT_EQ(app->Title(), rtl::ApplicationTitle("platform_forms_tests"));
}

TEST_F(MessageBoxTest, AfterACloseRequestLaterBoxesReturnAtOnce) {
    TForm main(*app, 803, 572);
    bool handler_ran_to_its_end = false;
    main.OnActivate = [&](TObject*) {
        app->ShowMessage("first");
        // Closing the main form asks the application to terminate; the message and the error box
        // after it are then expected to return without being recorded, while the handler runs on
        // to its last line.
        main.Close();
        app->ShowMessage("second");
        app->Guard([] { throw std::runtime_error("third"); });
        handler_ran_to_its_end = true;
    };
    app->Run();  // returns: the close request ended the program
    EXPECT_TRUE(handler_ran_to_its_end);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "first");
}

class EventLoopTest : public ApplicationTest {
  protected:
    // main is declared before dialog, so it is constructed first and becomes the application's
    // main form; each handler appends to log so tests can check the order of activations and
    // closes.
    EventLoopTest() : main(*app, 803, 572), dialog(*app, 300, 150) {
        main.OnActivate = [this](TObject*) { log.push_back("main activated"); };
        dialog.OnActivate = [this](TObject*) { log.push_back("dialog activated"); };
        main.OnClose = [this](TObject*) { log.push_back("main closed"); };
    }
    void Passes(int n) {
        for (int i = 0; i < n; ++i) app->RunPass(false);
    }
    TForm main;
    TForm dialog;
    std::vector<std::string> log;
};

TEST_F(EventLoopTest, AnEscapingExceptionIsShownAndTheLoopGoesOn) {
    platform::TDXTimer frames(*app);
    int frame = 0;
    frames.OnTimer = [&](TObject*, int) {
        ++frame;
        // Only the first frame throws; the loop is expected to show the error once and go on, and
        // RunFrame's scope guard clears its running flag during unwinding, so frame 2 is entered
        // normally.
        if (frame == 1) throw std::runtime_error("Wave 'x' not found");
        log.push_back("frame " + std::to_string(frame));
    };
    main.Show();
    Passes(3);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Wave 'x' not found.");
    EXPECT_EQ(log, (std::vector<std::string>{"main activated", "frame 2", "frame 3"}));
}

TEST_F(EventLoopTest, ActivationAtStartUpAndAfterTheDialogButNotAfterAMessageBox) {
    platform::TDXTimer frames(*app);
    int frame = 0;
    frames.OnTimer = [&](TObject*, int) {
        if (++frame != 2) return;
        app->ShowMessage("a message");
        log.push_back("dialog result " + std::to_string(dialog.ShowModal()));
        log.push_back("frame finished");
    };
    // Replaces the fixture's dialog handler, so it logs the activation itself before ending the
    // modal loop with mrOk, the 1 in the expected log.
    dialog.OnActivate = [&](TObject*) {
        log.push_back("dialog activated");
        dialog.SetModalResult(platform::mrOk);
        main.Show();  // the dialog hands back to the main form itself
    };
    main.Show();
    Passes(5);
    // main's second activation, asked for from the dialog's handler, appears only after the frame
    // has finished, and ShowModal leaves main active because the dialog was no longer the active
    // form.
    EXPECT_EQ(log,
              (std::vector<std::string>{"main activated", "dialog activated", "dialog result 1",
                                        "frame finished", "main activated"}));
    EXPECT_FALSE(dialog.Visible());
}

TEST_F(EventLoopTest, SystemCloseOfTheDialogEndsItsLoopAndTheMainFormComesBack) {
    platform::TDXTimer frames(*app);
    int frame = 0;
    frames.OnTimer = [&](TObject*, int) {
        if (++frame != 2) return;
        // Queued before ShowModal, so the dialog's own nested loop delivers it; Close on a modal
        // form sets mrCancel, the 2 expected below, instead of hiding it or ending the program.
        PushWindowEvent(dialog.WindowId(), SDL_WINDOWEVENT_CLOSE);
        log.push_back("dialog result " + std::to_string(dialog.ShowModal()));
    };
    main.Show();
    Passes(4);
    // main is activated again when ShowModal hides the dialog: Hide hands the activation to the
    // visible main form.
    EXPECT_EQ(log, (std::vector<std::string>{"main activated", "dialog activated",
                                             "dialog result 2", "main activated"}));
    EXPECT_FALSE(app->Terminated());
}

TEST_F(EventLoopTest, ASystemCloseRequestIsNeverRefusedAndEndsTheProgram) {
    main.Show();
    Passes(1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL_QUIT is treated as closing the main form: its OnClose runs, logged as "main closed", and
    // the application terminates.
    Push(quit);
    Passes(1);
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(log, (std::vector<std::string>{"main activated", "main closed"}));
}

class KeyEventTest : public EventLoopTest {
  protected:
    KeyEventTest() {
        main.OnKeyDown = [this](TObject*, std::uint16_t& key, platform::TShiftState) {
            keys.push_back(key);
        };
        main.OnKeyPress = [this](TObject*, std::string& key) { typed.push_back(key); };
        main.Show();
        // One pass after Show, so main's activation has been delivered before any test queues a
        // key.
        Passes(1);
    }
    std::vector<int> keys;
    std::vector<std::string> typed;
};

TEST_F(KeyEventTest, EachKeyRunsKeyDownOnceAndACharacterKeyKeyPressOnce) {
    struct Case {
        SDL_Scancode scancode;
        const char* text;  // what SDL's text input sends for it, if anything
        int key;
    };
    const Case cases[] = {
        {SDL_SCANCODE_UP, nullptr, 38},     {SDL_SCANCODE_DOWN, nullptr, 40},
        {SDL_SCANCODE_RETURN, nullptr, 13}, {SDL_SCANCODE_KP_ENTER, nullptr, 13},
        {SDL_SCANCODE_ESCAPE, nullptr, 27}, {SDL_SCANCODE_1, "1", 49},
        {SDL_SCANCODE_Q, "й", 81},  // a Russian layout: the key code stays Q's
    };
    // Each case clears both logs, queues one key for main and expects one KeyDown with the listed
    // code and a KeyPress only when text input sent text; both Enter keys give 13.
    for (const auto& c : cases) {
        keys.clear();
        typed.clear();
        PushKey(c.scancode, main.WindowId(), c.text);
        Passes(2);
        EXPECT_EQ(keys, std::vector<int>{c.key}) << SDL_GetScancodeName(c.scancode);
        EXPECT_EQ(typed, c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    }
}

struct KeypadCase {
    SDL_Scancode scancode;
    bool num_lock;
    const char* text;  // what SDL's text input sends for it: the keypad types only with NumLock
    int key;
};

// Without NumLock the keypad's keys are the ones printed on them and type
// nothing; with it they are the keypad's own codes and type their digits.
TEST_F(KeyEventTest, KeypadKeysAreWhatNumLockMakesThem) {
    // KP_8 gives 38 like the Up arrow without NumLock and 104 with "8" typed with it; the Up arrow
    // stays 38 either way and the main row's 8 gives 56, so only keypad keys depend on NumLock.
    const KeypadCase cases[] = {
        {SDL_SCANCODE_KP_8, false, nullptr, 38},     {SDL_SCANCODE_KP_2, false, nullptr, 40},
        {SDL_SCANCODE_KP_4, false, nullptr, 37},     {SDL_SCANCODE_KP_6, false, nullptr, 39},
        {SDL_SCANCODE_KP_7, false, nullptr, 36},     {SDL_SCANCODE_KP_1, false, nullptr, 35},
        {SDL_SCANCODE_KP_9, false, nullptr, 33},     {SDL_SCANCODE_KP_3, false, nullptr, 34},
        {SDL_SCANCODE_KP_0, false, nullptr, 45},     {SDL_SCANCODE_KP_PERIOD, false, nullptr, 46},
        {SDL_SCANCODE_KP_5, false, nullptr, 12},     {SDL_SCANCODE_KP_MULTIPLY, false, "*", 106},
        {SDL_SCANCODE_KP_ENTER, false, nullptr, 13}, {SDL_SCANCODE_KP_8, true, "8", 104},
        {SDL_SCANCODE_KP_2, true, "2", 98},          {SDL_SCANCODE_KP_0, true, "0", 96},
        {SDL_SCANCODE_KP_5, true, "5", 101},         {SDL_SCANCODE_KP_9, true, "9", 105},
        {SDL_SCANCODE_KP_PERIOD, true, ".", 110},    {SDL_SCANCODE_UP, false, nullptr, 38},
        {SDL_SCANCODE_UP, true, nullptr, 38},        {SDL_SCANCODE_8, false, "8", 56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(SDL_GetScancodeName(c.scancode)) +
                     (c.num_lock ? ", NumLock on" : ", NumLock off"));
        keys.clear();
        typed.clear();
        // NumLock reaches the loop only as the KMOD_NUM bit in the key event's modifiers.
        PushKey(c.scancode, main.WindowId(), c.text, c.num_lock ? KMOD_NUM : KMOD_NONE);
        Passes(1);
        EXPECT_EQ(keys, std::vector<int>{c.key});
        EXPECT_EQ(typed, c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    }
}

TEST_F(KeyEventTest, KeysForOtherFormsDoNotReachTheMainFormWhileADialogIsModal) {
    platform::TDXTimer frames(*app);
    int dialog_keys = 0;
    frames.OnTimer = [&](TObject*, int) {
        // Disabled at once, so later passes run no second frame and open no second dialog.
        frames.SetEnabled(false);
        PushKey(SDL_SCANCODE_UP, main.WindowId(), "x");
        PushKey(SDL_SCANCODE_DOWN, dialog.WindowId(), nullptr);
        // The dialog's first pass delivers its activation, then the two keys.
        dialog.OnActivate = [&](TObject*) { dialog.SetModalResult(platform::mrOk); };
        dialog.OnKeyDown = [&](TObject*, std::uint16_t&, platform::TShiftState) { ++dialog_keys; };
        dialog.ShowModal();
    };
    Passes(3);
    // Neither main's key-down nor its text got through during the modal loop, while the dialog's
    // key reached the dialog exactly once.
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(typed.empty());
    EXPECT_EQ(dialog_keys, 1);
}

TEST_F(KeyEventTest, TextOfSeveralCharactersGivesOneKeyPressEach) {
    SDL_Event typed_event{};
    typed_event.type = SDL_TEXTINPUT;
    typed_event.text.windowID = main.WindowId();
    // One text-input event with three characters, the middle one two bytes long in UTF-8, must
    // give three KeyPress calls of one character each.
    SDL_strlcpy(typed_event.text.text, "aЖ3", sizeof typed_event.text.text);
    Push(typed_event);
    Passes(1);
    EXPECT_EQ(typed, (std::vector<std::string>{"a", "Ж", "3"}));
}

TEST(Utf8, SplitsCharactersAndKeepsMalformedBytes) {
    // Characters of one, two, three and four bytes each come out whole.
    EXPECT_EQ(platform::SplitUtf8Characters("1Ё€😀"),
              (std::vector<std::string>{"1", "Ё", "€", "😀"}));
    // A lead byte with nothing after it, or followed by a plain ASCII letter, is kept as a piece
    // of its own, and the letter is not swallowed.
    EXPECT_EQ(platform::SplitUtf8Characters("\xD0"), (std::vector<std::string>{"\xD0"}));
    EXPECT_EQ(platform::SplitUtf8Characters("\xD0z"), (std::vector<std::string>{"\xD0", "z"}));
}

TEST_F(EventLoopTest, GainingAndLosingTheFocusReachTheFrameTimer) {
    platform::TDXTimer frames(*app);
    // Disabled, yet OnActivate and OnDeactivate still run: ApplicationActiveChanged does not look
    // at the enabled flag.
    frames.SetEnabled(false);
    frames.OnActivate = [&](TObject*) { log.push_back("gained"); };
    frames.OnDeactivate = [&](TObject*) { log.push_back("lost"); };
    PushWindowEvent(main.WindowId(), SDL_WINDOWEVENT_FOCUS_GAINED);
    Passes(1);
    // Focus moving from one of our windows to another is no loss.
    PushWindowEvent(main.WindowId(), SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(dialog.WindowId(), SDL_WINDOWEVENT_FOCUS_GAINED);
    Passes(1);
    // Losing the focus with no window of ours gaining it is a real loss, reported once, and leaves
    // the application inactive.
    PushWindowEvent(dialog.WindowId(), SDL_WINDOWEVENT_FOCUS_LOST);
    Passes(1);
    EXPECT_EQ(log, (std::vector<std::string>{"gained", "lost"}));
    EXPECT_FALSE(app->Active());
}

// The first form's activation makes the application active before its
// handler runs, without waiting for the window system's focus news; from then
// on that news alone decides, and later activations change nothing.
TEST_F(EventLoopTest, TheFirstActivationMakesTheApplicationActiveBeforeTheFormsHandler) {
    platform::TDXTimer frames(*app);
    frames.SetEnabled(false);
    frames.OnActivate = [&](TObject*) { log.push_back("gained"); };
    frames.OnDeactivate = [&](TObject*) { log.push_back("lost"); };
    main.OnActivate = [&](TObject*) {
        log.push_back(app->Active() ? "main activated, active" : "main activated");
    };
    main.Show();
    Passes(2);
    EXPECT_TRUE(app->Active());
    PushWindowEvent(main.WindowId(), SDL_WINDOWEVENT_FOCUS_LOST);
    Passes(1);
    // Showing the dialog logs its activation but no "gained"; only the focus event queued after it
    // reactivates the application.
    dialog.Show();
    Passes(1);
    PushWindowEvent(dialog.WindowId(), SDL_WINDOWEVENT_FOCUS_GAINED);
    Passes(1);
    EXPECT_EQ(log, (std::vector<std::string>{"gained", "main activated, active", "lost",
                                             "dialog activated", "gained"}));
}

TEST(HeadlessGuard, RefusesDriversWithoutAScreenUnlessATestAllowsThem) {
    // The flag is global to the process, so this test sets it explicitly before each group of
    // checks and leaves it allowed at the end.
    platform::AllowHeadlessDrivers(false);
    EXPECT_EQ(platform::HeadlessRefusal("x11"), "");
    EXPECT_EQ(platform::HeadlessRefusal("wayland"), "");
    EXPECT_NE(platform::HeadlessRefusal("offscreen").find("No display"), std::string::npos);
    EXPECT_NE(platform::HeadlessRefusal("dummy"), "");
    EXPECT_NE(platform::HeadlessRefusal(nullptr), "");
    platform::AllowHeadlessDrivers(true);
    EXPECT_EQ(platform::HeadlessRefusal("dummy"), "");
    EXPECT_EQ(platform::HeadlessRefusal("offscreen"), "");
}

TEST(HeadlessGuard, TakesNothingFromTheEnvironment) {
    // A variable that once let the tests through.
    setenv("ZEL_HEADLESS_OK", "1", 1);
    // With that variable present in the environment and the flag off, dummy is still refused: only
    // AllowHeadlessDrivers decides.
    platform::AllowHeadlessDrivers(false);
    EXPECT_NE(platform::HeadlessRefusal("dummy"), "");
    unsetenv("ZEL_HEADLESS_OK");
    platform::AllowHeadlessDrivers(true);
}

}  // namespace

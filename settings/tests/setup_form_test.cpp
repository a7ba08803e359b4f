/*
 * Tests the settings form on the offscreen platform: where each widget sits, its captions and
 * defaults, the tab order, the keys, and what each of the three buttons writes, shows and closes.
 * Each test builds a fresh fixture that holds a WorkingFolder, a shown TForm1 and a
 * ModalBoxCatcher. The catcher presses OK on every message box a button opens and records it, so a
 * press returns and the test can check the box afterwards. The failure and write cases are
 * parameterised over Button1 and Button2 with the file each one writes. The tests expect
 * data/all_zel to exist at the start, since one case removes it to make the write fail.
 */
#include "settings/setup_form.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "modal_box_catcher.h"
#include "rtl/file_writer.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/tests/disk_full.h"
#include "rtl/tests/working_folder.h"

namespace {

namespace fs = std::filesystem;
using rtl::testing::DiskFull;
using rtl::testing::ReadBytes;
using rtl::testing::WriteBytes;

// Relative paths, so they resolve against the process's current directory.
constexpr const char* kOptionsPath = "data/all_zel/opt.zel";
constexpr const char* kRecordsPath = "data/all_zel/res.zel";
// Five CRLF lines, 16 bytes: three 3-byte "0"/"1" lines, "16\r\n" and "1\r\n". The defaults give
// 0,0,0 for the three Вкл/Выкл groups, 16 for the first colour depth and 1 for C1's "Во весь
// экран".
constexpr const char* kDefaultOptions = "0\r\n0\r\n0\r\n16\r\n1\r\n";
// Marks a file as untouched when it is read back unchanged after a press.
constexpr const char* kOldContent = "old\r\n";

// Builds each Cyrillic caption explicitly from its UTF-8 literal, so comparisons do not depend on
// how a bare const char* converts.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Members are built in declaration order, so the folder exists before the form, and the box
// catcher is destroyed before the form it answers for.
class SetupFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clearing both here and in TearDown stops an in/out error kept by one test from showing
        // up in the next.
        rtl::ClearKeptInOutError();
        form_.show();
    }
    void TearDown() override {
        // Runs even when an ASSERT ends a test between installing DiskFull and removing it, so
        // later tests write normally.
        rtl::SetWriteFunction(nullptr);
        rtl::ClearKeptInOutError();
    }

    // Sends a real mouse click through the button's event handling, so clicked fires and any box
    // it opens is answered by catcher_.
    static void Press(QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }
    static void Choose(TRadioGroup& group, int index) { group.Button(index)->click(); }
    // Index 1 of C1 is "Во весь экран", and every group starts on its first item.
    void ExpectDefaults(const TForm1& form) {
        EXPECT_EQ(form.C1.currentIndex(), 1);
        for (const TRadioGroup* group : {&form.R2, &form.R3, &form.r4, &form.r1})
            EXPECT_EQ(group->ItemIndex(), 0) << group->objectName().toStdString();
    }
    // Box texts in the order the boxes opened.
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const auto& box : catcher_.boxes()) texts.push_back(box.text);
        return texts;
    }

    rtl::testing::WorkingFolder folder_;
    TForm1 form_;
    ModalBoxCatcher catcher_;
};

struct Placement {
    const char* name;
    QRect rect;
};

// geometry() is relative to the form. FindDirectChildrenOnly also requires each object name to
// match its member and the widget to be a direct child of the form.
TEST_F(SetupFormTest, EveryComponentAtItsRectangle) {
    const Placement placements[] = {
        {"StaticText1", {24, 24, 128, 35}}, {"Bevel1", {16, 16, 145, 49}},
        {"Bevel3", {336, 16, 129, 41}},     {"Bevel4", {72, 72, 257, 193}},
        {"C1", {88, 88, 121, 22}},          {"R2", {88, 176, 105, 81}},
        {"R3", {208, 176, 105, 81}},        {"r4", {224, 80, 89, 89}},
        {"r1", {88, 120, 121, 49}},         {"Button1", {344, 24, 113, 25}},
        {"Button2", {176, 24, 145, 33}},    {"Bevel2", {168, 16, 161, 49}},
        {"Bevel5", {8, 8, 465, 265}},       {"Button3", {344, 232, 113, 25}},
        {"Bevel6", {335, 224, 130, 41}},
    };
    for (const Placement& p : placements) {
        auto* widget = form_.findChild<QWidget*>(p.name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(widget->geometry(), p.rect) << p.name;
    }
}

TEST_F(SetupFormTest, FormCaptionSizeAndTitleBar) {
    EXPECT_EQ(form_.windowTitle(), U("Изменение настроек Zelo"));
    EXPECT_EQ(form_.size(), QSize(480, 280));
    // Equal minimum and maximum sizes are how a fixed-size window shows in Qt.
    EXPECT_EQ(form_.minimumSize(), form_.maximumSize()) << "fixed size";
    const Qt::WindowFlags flags = form_.windowFlags();
    // None of these flags may be set: no system menu, minimise, maximise or close button.
    EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
    EXPECT_EQ(form_.font().pointSize(), 8);
    EXPECT_EQ(form_.StaticText1.text(), U("Настройки"));
    EXPECT_EQ(form_.StaticText1.font().family(), "Liberation Serif");
    EXPECT_EQ(form_.StaticText1.font().pointSize(), 20);
}

TEST_F(SetupFormTest, ControlsShowTheirCaptionsItemsAndDefaults) {
    ASSERT_EQ(form_.C1.count(), 2);
    EXPECT_EQ(form_.C1.itemText(0), U("В окне"));
    EXPECT_EQ(form_.C1.itemText(1), U("Во весь экран"));
    EXPECT_FALSE(form_.C1.isEditable());

    struct GroupCase {
        const TRadioGroup* group;
        const char* title;
        const char* first;
        const char* second;
    };
    const GroupCase groups[] = {{&form_.R2, "Музыка", "Вкл", "Выкл"},
                                {&form_.R3, "Звук", "Вкл", "Выкл"},
                                {&form_.r4, "Глубина цвета", "16", "32"},
                                {&form_.r1, "Показ FPS ", "Вкл", "Выкл"}};
    for (const GroupCase& g : groups) {
        EXPECT_EQ(g.group->title(), U(g.title));
        ASSERT_EQ(g.group->Count(), 2);
        EXPECT_EQ(g.group->Button(0)->text(), U(g.first));
        EXPECT_EQ(g.group->Button(1)->text(), U(g.second));
    }
    // "Показ FPS " has two columns, the others one.
    EXPECT_EQ(form_.r1.Button(0)->y(), form_.r1.Button(1)->y());
    EXPECT_LT(form_.r1.Button(0)->x(), form_.r1.Button(1)->x());
    EXPECT_LT(form_.R2.Button(0)->y(), form_.R2.Button(1)->y());

    EXPECT_EQ(form_.Button1.text(), U("Принять"));
    EXPECT_EQ(form_.Button2.text(), U("Обнулить рекорды"));
    EXPECT_EQ(form_.Button3.text(), U("Выход"));
    for (const QPushButton* b : {&form_.Button1, &form_.Button2, &form_.Button3})
        EXPECT_FALSE(b->isDefault() || b->autoDefault());
    ExpectDefaults(form_);
}

TEST_F(SetupFormTest, BevelsLieBeneathEveryControl) {
    // Among siblings, children() order is the stacking order, so a smaller index lies lower.
    const QObjectList& stacking = form_.children();  // bottom first
    const auto position = [&](const QWidget& w) { return stacking.indexOf(&w); };
    EXPECT_EQ(position(form_.Bevel5), 0) << "the raised outer frame is lowest";
    for (const TBevel* bevel :
         {&form_.Bevel1, &form_.Bevel2, &form_.Bevel3, &form_.Bevel4, &form_.Bevel6}) {
        EXPECT_EQ(bevel->frameShadow(), QFrame::Sunken);
        for (const QWidget* control : std::initializer_list<const QWidget*>{
                 &form_.StaticText1, &form_.C1, &form_.R2, &form_.R3, &form_.r4, &form_.r1,
                 &form_.Button1, &form_.Button2, &form_.Button3})
            EXPECT_LT(position(*bevel), position(*control));
    }
    EXPECT_EQ(form_.Bevel5.frameShadow(), QFrame::Raised);
}

// Each radio button is a separate tab stop, so both buttons of every group appear in the expected
// chain.
TEST_F(SetupFormTest, TabOrderFollowsTheForm) {
    const std::vector<QWidget*> expected = {
        &form_.C1,          form_.R2.Button(0), form_.R2.Button(1), form_.R3.Button(0),
        form_.R3.Button(1), form_.r4.Button(0), form_.r4.Button(1), form_.r1.Button(0),
        form_.r1.Button(1), &form_.Button1,     &form_.Button2,     &form_.Button3};
    std::vector<QWidget*> chain = {&form_.C1};
    // Walks the focus chain once round from C1, keeping only widgets that take Tab. The cap of 40
    // ends the loop if the chain never returns to C1.
    for (QWidget* w = form_.C1.nextInFocusChain(); w != &form_.C1 && chain.size() < 40;
         w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    }
    EXPECT_EQ(chain, expected);
}

// Keys as the player types them: to whichever control has the focus.
class SetupFormKeysTest : public SetupFormTest {
  protected:
    // Keys reach the focus widget only while the window is active, so SetUp waits for activation
    // before any test types.
    void SetUp() override {
        SetupFormTest::SetUp();
        form_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    }
    static void TypeTo(QWidget& control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        control.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &control);
        // With a null widget, QTest delivers the key to the application's focus widget, just as a
        // typed key would arrive.
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    }
};

struct TypedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
// Return on the main keyboard and Enter on the keypad, which Qt reports with KeypadModifier.
const TypedKey kEnterKeys[] = {{Qt::Key_Return, Qt::NoModifier, "Enter"},
                               {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}};

// Three buttons times three keys gives nine presses, each expected to click exactly once. After
// them the options file holds the defaults and the records file holds the reset bytes.
TEST_F(SetupFormKeysTest, EnterOrSpaceOnAFocusedButtonPressesIt) {
    std::vector<TypedKey> keys(std::begin(kEnterKeys), std::end(kEnterKeys));
    keys.push_back({Qt::Key_Space, Qt::NoModifier, "Space"});
    for (QPushButton* button : {&form_.Button1, &form_.Button2, &form_.Button3}) {
        for (const TypedKey& typed : keys) {
            // "Принять" and "Выход" close the form.
            form_.show();
            form_.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
            QSignalSpy clicks(button, &QPushButton::clicked);
            TypeTo(*button, typed.key, typed.modifiers);
            EXPECT_EQ(clicks.count(), 1)
                << button->objectName().toStdString() << ", " << typed.name;
        }
    }
    EXPECT_EQ(ReadBytes(kOptionsPath), kDefaultOptions);
    EXPECT_EQ(ReadBytes(kRecordsPath), rtl::testing::ResetRecordsBytes());
}

// Because no button is default or autoDefault (checked in the captions test), Enter in the combo
// box or on a radio button presses nothing.
TEST_F(SetupFormKeysTest, EnterWithTheFocusOffTheButtonsPressesNothing) {
    QSignalSpy accept(&form_.Button1, &QPushButton::clicked);
    QSignalSpy reset(&form_.Button2, &QPushButton::clicked);
    QSignalSpy exit(&form_.Button3, &QPushButton::clicked);
    for (QWidget* control : std::initializer_list<QWidget*>{&form_.C1, form_.r4.Button(1)}) {
        for (const TypedKey& typed : kEnterKeys) TypeTo(*control, typed.key, typed.modifiers);
    }
    EXPECT_EQ(accept.count() + reset.count() + exit.count(), 0);
    EXPECT_TRUE(catcher_.boxes().empty());
    EXPECT_TRUE(form_.isVisible());
    // No press means no options file is created.
    EXPECT_FALSE(fs::exists(kOptionsPath));
}

TEST_F(SetupFormTest, ScreenModeListHasItems16PixelsHighAndOpensBelowTheBox) {
    form_.C1.showPopup();
    QAbstractItemView* list = form_.C1.view();
    ASSERT_TRUE(list->isVisible());
    for (int row = 0; row < form_.C1.count(); ++row)
        EXPECT_EQ(list->visualRect(form_.C1.model()->index(row, 0)).height(), 16) << "item " << row;
    const QRect popup = list->window()->geometry();
    const QRect box(form_.C1.mapToGlobal(QPoint(0, 0)), form_.C1.size());
    // At the most the list's frame lies on the box's lowest row, its border.
    EXPECT_GE(popup.top(), box.bottom()) << "the list covers the box";
    EXPECT_EQ(popup.left(), box.left());
    form_.C1.hidePopup();
}

TEST_F(SetupFormTest, AcceptWithDefaultsWritesThe16BytesAndEnds) {
    Press(form_.Button1);
    EXPECT_EQ(ReadBytes(kOptionsPath), kDefaultOptions);
    ASSERT_EQ(catcher_.boxes().size(), 1u);
    const ModalBoxCatcher::Box& box = catcher_.boxes()[0];
    EXPECT_EQ(box.text, "Done");
    // The box title is the application name that qt_application.cpp passes in argv.
    EXPECT_EQ(box.title, "settings_tests");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, 1);
    EXPECT_FALSE(form_.isVisible());
}

// Choosing item 1 in every group and item 0 in C1 gives 1, 1, 1, 32, then 0 for "В окне".
TEST_F(SetupFormTest, AcceptWritesTheChosenValuesAndANewStartShowsDefaults) {
    for (TRadioGroup* group : {&form_.r1, &form_.R2, &form_.R3, &form_.r4}) Choose(*group, 1);
    form_.C1.setCurrentIndex(0);
    Press(form_.Button1);
    EXPECT_EQ(ReadBytes(kOptionsPath), "1\r\n1\r\n1\r\n32\r\n0\r\n");
    EXPECT_FALSE(form_.isVisible());

    // A second form built afterwards still shows its defaults, because the form never reads the
    // options file it just wrote.
    TForm1 next_start;
    ExpectDefaults(next_start);
}

// A second reset writes the same bytes and shows the same box again. The form stays open and the
// options file is never created.
TEST_F(SetupFormTest, ResetRecordsTwiceWritesThe103BytesAndStaysOpen) {
    for (int press = 0; press < 2; ++press) {
        Press(form_.Button2);
        EXPECT_EQ(ReadBytes(kRecordsPath), rtl::testing::ResetRecordsBytes());
    }
    EXPECT_EQ(Texts(), (std::vector<QString>{U("Рекорды обнулнеы"), U("Рекорды обнулнеы")}));
    EXPECT_TRUE(form_.isVisible());
    EXPECT_FALSE(fs::exists(kOptionsPath));
}

// Both files are seeded first, so "writes nothing" also covers overwriting an existing file.
TEST_F(SetupFormTest, ExitWritesNothing) {
    WriteBytes(kOptionsPath, kOldContent);
    WriteBytes(kRecordsPath, kOldContent);
    Press(form_.Button3);
    EXPECT_EQ(ReadBytes(kOptionsPath), kOldContent);
    EXPECT_EQ(ReadBytes(kRecordsPath), kOldContent);
    EXPECT_TRUE(catcher_.boxes().empty());
    EXPECT_FALSE(form_.isVisible());
}

// A failed write, at its open or after it: the error box, no confirmation,
// the form open with the player's choices.
struct FailureCase {
    // The button's objectName, used to find it with findChild.
    const char* button;
    // The file that button writes.
    const char* file;
};

// Makes gtest print a case as its button name.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.button;
}

class SetupFormFailureTest : public SetupFormTest,
                             public ::testing::WithParamInterface<FailureCase> {
  protected:
    void PressAndExpectError(const char* message) {
        // Picks 32 first, so the last check proves the player's choice survives the failed write.
        Choose(form_.r4, 1);
        Press(*form_.findChild<QPushButton*>(GetParam().button));
        ASSERT_EQ(catcher_.boxes().size(), 1u);
        EXPECT_EQ(catcher_.boxes()[0].text, message);
        EXPECT_EQ(catcher_.boxes()[0].title, "settings_tests");
        EXPECT_EQ(catcher_.boxes()[0].icon, QMessageBox::Critical);
        EXPECT_EQ(catcher_.boxes()[0].buttons, 1);
        EXPECT_TRUE(form_.isVisible());
        EXPECT_EQ(form_.r4.ItemIndex(), 1);
    }
};

// With "data" gone the open fails, and the press must not create the folder again.
TEST_P(SetupFormFailureTest, MissingFolderIsInvalidFilename) {
    fs::remove_all("data");
    PressAndExpectError("Invalid filename.");
    EXPECT_FALSE(fs::exists("data")) << "the folder is never created";
}

// Only read permission is left on the existing file, and its old content must stay.
TEST_P(SetupFormFailureTest, ReadOnlyFileIsAccessDenied) {
    WriteBytes(GetParam().file, kOldContent);
    fs::permissions(GetParam().file,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    PressAndExpectError("File access denied.");
    EXPECT_EQ(ReadBytes(GetParam().file), kOldContent);
}

// A FIFO in place of the file would hold an open that waits for a reader
// for ever; should the open wait, the alarm ends the test program.
TEST_P(SetupFormFailureTest, FifoIsAccessDeniedWithoutWaiting) {
    // The alarm's default action ends the process if the open blocks. alarm(0) cancels it once the
    // press returns.
    ASSERT_EQ(::mkfifo(GetParam().file, 0666), 0);
    ::alarm(10);
    PressAndExpectError("File access denied.");
    ::alarm(0);
    // The FIFO is still there and was not replaced by a regular file.
    EXPECT_FALSE(fs::is_regular_file(GetParam().file));
}

// DiskFull stands in for every write until it is removed. The failed press must keep the old file
// and leave no other entry in the folder. The next press must write the file and confirm with a
// box that has no icon.
TEST_P(SetupFormFailureTest, FullDiskKeepsTheOldFileAndTheNextPressWrites) {
    WriteBytes(GetParam().file, kOldContent);
    rtl::SetWriteFunction(&DiskFull);
    PressAndExpectError("I/O error 28.");
    rtl::SetWriteFunction(nullptr);
    EXPECT_EQ(ReadBytes(GetParam().file), kOldContent);
    EXPECT_EQ(rtl::testing::EntriesOf("data/all_zel"),
              std::vector<std::string>{fs::path(GetParam().file).filename().string()});

    Press(*form_.findChild<QPushButton*>(GetParam().button));
    EXPECT_NE(ReadBytes(GetParam().file), kOldContent);
    ASSERT_EQ(catcher_.boxes().size(), 2u);
    EXPECT_EQ(catcher_.boxes()[1].icon, QMessageBox::NoIcon) << "the confirmation";
}

INSTANTIATE_TEST_SUITE_P(WritingButtons, SetupFormFailureTest,
                         ::testing::Values(FailureCase{"Button1", kOptionsPath},
                                           FailureCase{"Button2", kRecordsPath}),
                         [](const auto& info) { return std::string(info.param.button); });

// Both buttons write through a link to the file, leaving the link, and clear
// the temporary file that a writer killed between naming it and the rename
// left behind.
struct WrittenFileCase {
    const char* button;
    const char* file;
    std::string content;
};

void PrintTo(const WrittenFileCase& c, std::ostream* os) {
    *os << c.button;
}

class SetupFormWriteTest : public SetupFormTest,
                           public ::testing::WithParamInterface<WrittenFileCase> {
  protected:
    // Finds the parameter's button by object name and presses it.
    void PressTheButton() { Press(*form_.findChild<QPushButton*>(GetParam().button)); }
    static std::vector<std::string> DataFolder() { return rtl::testing::EntriesOf("data/all_zel"); }
};

TEST_P(SetupFormWriteTest, WritesThroughALinkAndKeepsIt) {
    // The link at data/all_zel/<name> points to ../../saved/<name>. That resolves from
    // data/all_zel to saved/<name>, so the new bytes must land in the kept file.
    const fs::path kept = fs::path("saved") / fs::path(GetParam().file).filename();
    fs::create_directories("saved");
    WriteBytes(kept, kOldContent);
    fs::create_symlink(fs::path("../..") / kept, GetParam().file);
    PressTheButton();
    EXPECT_TRUE(fs::is_symlink(GetParam().file));
    EXPECT_EQ(ReadBytes(kept), GetParam().content);
    // Exactly one entry in saved, so nothing was left beside the link's target.
    EXPECT_EQ(std::distance(fs::directory_iterator("saved"), fs::directory_iterator()), 1);
}

TEST_P(SetupFormWriteTest, ClearsTheTemporaryFileAKilledWriterLeft) {
    WriteBytes(GetParam().file, kOldContent);
    const fs::path file(GetParam().file);
    // The leftover is named ".<name>.tmp" in the same folder, for example
    // data/all_zel/.opt.zel.tmp. After the press only the file itself remains.
    WriteBytes(file.parent_path() / ("." + file.filename().string() + ".tmp"), "lost\r\n");
    PressTheButton();
    EXPECT_EQ(ReadBytes(GetParam().file), GetParam().content);
    EXPECT_EQ(DataFolder(), std::vector<std::string>{file.filename().string()});
}

// Each button is paired with the bytes it writes from the form's defaults.
INSTANTIATE_TEST_SUITE_P(
    WritingButtons, SetupFormWriteTest,
    ::testing::Values(WrittenFileCase{"Button1", kOptionsPath, kDefaultOptions},
                      WrittenFileCase{"Button2", kRecordsPath, rtl::testing::ResetRecordsBytes()}),
    [](const auto& info) { return std::string(info.param.button); });

}  // namespace

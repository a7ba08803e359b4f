// The settings form on a real X server without a window manager, used with
// the keys alone. There nobody hands the keyboard focus on: a window that
// does not take it gets no key, and a window unmapped while it holds the
// focus leaves it to no window at all.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "rtl/tests/working_folder.h"
#include "rtl/tests/x11/xtest_keyboard.h"
#include "rtl/tests/x11/xvfb_server.h"
#include "settings/setup_form.h"

// Qt's X platform starts D-Bus for its input methods and theme, and libdbus
// keeps a little memory until the process ends; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

namespace fs = std::filesystem;
using rtl::testing::XTestKeyboard;

constexpr int kPatienceMs = 5000;
constexpr int kScreenCentreX = 512;  // of Xvfb's 1024 x 768 screen
constexpr int kScreenCentreY = 384;

// One X server and one QApplication on it for the whole program: Qt keeps
// the platform it started with.
class RealXEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        server_ = std::make_unique<rtl::testing::XvfbServer>();
        setenv("DISPLAY", server_->DisplayName().c_str(), 1);
        // The test runner picks the offscreen platform for every test.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override {
        application_.reset();
        server_.reset();
    }

  private:
    int argc_ = 1;
    char name_[19] = "settings_x11_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<rtl::testing::XvfbServer> server_;
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(std::make_unique<RealXEnvironment>().release());

bool WaitFor(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, kPatienceMs);
}

XTestKeyboard::XWindow XWindowOf(const QWidget& window) {
    return static_cast<XTestKeyboard::XWindow>(window.winId());
}

// While it lives, answers each message box with the Enter key once the box
// holds the keyboard focus, and notes where the X server shows it. A box
// that never takes the key is closed with its button after the patience.
class BoxAnswerer {
  public:
    struct Box {
        QString text;
        XTestKeyboard::Rect place;
        bool had_focus = false;
        bool closed_by_key = false;
    };

    explicit BoxAnswerer(XTestKeyboard& keyboard) : keyboard_(keyboard) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start(10);
    }

    const std::vector<Box>& boxes() const { return boxes_; }

  private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
        if (box != current_) Meet(*box);
        const bool waited_too_long = since_.elapsed() > kPatienceMs;
        if (!typed_ && (keyboard_.FocusWindow() == XWindowOf(*box) || waited_too_long)) {
            boxes_.back().had_focus = !waited_too_long;
            boxes_.back().closed_by_key = true;  // until the box outlives the key
            keyboard_.Type(XK_Return);
            typed_ = true;
            since_.start();
        } else if (typed_ && waited_too_long) {
            boxes_.back().closed_by_key = false;
            box->button(QMessageBox::Ok)->click();
        }
    }

    void Meet(QMessageBox& box) {
        current_ = &box;
        typed_ = false;
        since_.start();
        boxes_.push_back({box.text(), keyboard_.WindowRect(XWindowOf(box))});
    }

    XTestKeyboard& keyboard_;
    QTimer timer_;
    QPointer<QMessageBox> current_;
    bool typed_ = false;
    QElapsedTimer since_;
    std::vector<Box> boxes_;
};

// What the player does: Tab to a button, press it with a key, answer the
// box that follows with Enter.
struct KeysCase {
    const char* name;
    const char* button;
    unsigned long key;
    bool with_data_folder;
    const char* box;  // the message box that follows, or nullptr
    const char* written_file;
    std::string bytes;
    bool form_stays_open;
};

void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << c.name;
}

class KeysAloneTest : public ::testing::TestWithParam<KeysCase> {
  protected:
    KeysAloneTest() : folder_(GetParam().with_data_folder), keyboard_(getenv("DISPLAY")) {
        // Off every window: where the focus follows the pointer, a key would
        // reach the window that stands under it.
        keyboard_.MovePointerTo(0, 0);
    }

    // Types Tab until `control` has the focus; false when it never does.
    bool TabTo(const QWidget& control) {
        for (int tab = 0; tab < 20 && QApplication::focusWidget() != &control; ++tab) {
            const QWidget* before = QApplication::focusWidget();
            keyboard_.Type(XK_Tab);
            if (!WaitFor([&] { return QApplication::focusWidget() != before; })) return false;
        }
        return QApplication::focusWidget() == &control;
    }

    static void ExpectCentred(const XTestKeyboard::Rect& place, const std::string& name) {
        // Twice the centre, so that an odd size leaves no half pixel.
        EXPECT_LE(std::abs(2 * place.x + place.width - 2 * kScreenCentreX), 1)
            << name << " stands at x " << place.x << ", " << place.width << " wide";
        EXPECT_LE(std::abs(2 * place.y + place.height - 2 * kScreenCentreY), 1)
            << name << " stands at y " << place.y << ", " << place.height << " high";
    }

    rtl::testing::WorkingFolder folder_;
    XTestKeyboard keyboard_;
};

TEST_P(KeysAloneTest, TabToAButtonPressItAndAnswerTheBox) {
    const KeysCase& c = GetParam();
    TForm1 form;
    BoxAnswerer answerer(keyboard_);
    form.show();
    ASSERT_TRUE(WaitFor([&] { return keyboard_.FocusWindow() == XWindowOf(form); }))
        << "the form did not take the keyboard focus when it was shown";
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    ExpectCentred(keyboard_.WindowRect(XWindowOf(form)), "the form");

    auto* button = form.findChild<QPushButton*>(c.button);
    ASSERT_TRUE(TabTo(*button)) << "Tab never reached " << c.button;
    QSignalSpy pressed(button, &QPushButton::clicked);
    keyboard_.Type(c.key);
    ASSERT_TRUE(WaitFor([&] { return pressed.count() == 1; })) << "the key did not press it";

    if (c.box != nullptr) {
        ASSERT_EQ(answerer.boxes().size(), 1u);
        const BoxAnswerer::Box& box = answerer.boxes()[0];
        EXPECT_EQ(box.text, QString::fromUtf8(c.box));
        EXPECT_TRUE(box.had_focus) << "the box did not take the keyboard focus";
        EXPECT_TRUE(box.closed_by_key) << "Enter did not close the box";
        ExpectCentred(box.place, c.box);
    } else {
        EXPECT_TRUE(answerer.boxes().empty());
    }
    EXPECT_EQ(form.isVisible(), c.form_stays_open);
    if (c.written_file != nullptr)
        EXPECT_EQ(rtl::testing::ReadBytes(c.written_file), c.bytes);
    else if (c.with_data_folder)
        EXPECT_TRUE(rtl::testing::EntriesOf("data/all_zel").empty());
    else
        EXPECT_FALSE(fs::exists("data")) << "the folder is never created";

    if (c.form_stays_open) {
        // Back on the form after the box, the keys go on working.
        EXPECT_TRUE(WaitFor([&] { return keyboard_.FocusWindow() == XWindowOf(form); }))
            << "the form did not take the keyboard back when the box closed";
        EXPECT_TRUE(TabTo(form.Button3)) << "Tab no longer moves the focus";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, KeysAloneTest,
    ::testing::Values(KeysCase{"ExitByEnter", "Button3", XK_Return, true, nullptr, nullptr, "",
                               false},
                      KeysCase{"ResetRecordsBySpace", "Button2", XK_space, true, "Рекорды обнулнеы",
                               "data/all_zel/res.zel", rtl::testing::ResetRecordsBytes(), true},
                      KeysCase{"AcceptByEnter", "Button1", XK_Return, true, "Done",
                               "data/all_zel/opt.zel", "0\r\n0\r\n0\r\n16\r\n1\r\n", false},
                      KeysCase{"AcceptWithoutTheFolderShowsTheErrorBox", "Button1", XK_space, false,
                               "Invalid filename.", nullptr, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

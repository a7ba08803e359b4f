/*
 * Starts openbox in a child process on a given X display, for tests that need a real window
 * manager. It waits until openbox both owns the screen as an EWMH manager and actually frames new
 * windows. The constructor forks and polls both conditions every 10 ms for up to ten seconds, and
 * gives up early if the child exits. Stop, called on a failed start or by the destructor, sends
 * SIGTERM and reaps the child.
 */
#include "rtl/tests/x11/openbox_window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "rtl/tests/x11/x_display.h"

namespace rtl::testing {
namespace {

constexpr auto kStartTimeout = std::chrono::seconds(10);

[[noreturn]] void RunOpenbox(const std::string& display_name) {
    // The kernel sends SIGTERM to openbox if the test process dies, so a crashed test leaves no
    // window manager running.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    setenv("DISPLAY", display_name.c_str(), 1);
    // execlp returns only on failure. _exit then skips the forked copy's atexit handlers and stdio
    // flush, and 127 is the shell's code for a command not found.
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
}

// An EWMH window manager has taken the screen once the root window names
// its check window.
bool ScreenTaken(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool taken =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        type == XA_WINDOW && count == 1;
    // data is freed whatever the outcome, also when the property has another type or count.
    if (data) XFree(data);
    return taken;
}

// Whether openbox frames a window mapped now, within a moment. It names its
// check window before it handles map requests, and one that comes while it
// is still starting is never answered.
bool FramesNewWindow(Display* display) {
    // A 1x1 probe. Openbox reparents each window it frames, so a ReparentNotify on the probe
    // within 200 ms shows that it is handling map requests.
    const Window probe =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, probe, StructureNotifyMask);
    XMapWindow(display, probe);
    XFlush(display);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    bool framed = false;
    XEvent event;
    while (!framed && std::chrono::steady_clock::now() < deadline) {
        framed = XCheckTypedWindowEvent(display, probe, ReparentNotify, &event);
        if (!framed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XDestroyWindow(display, probe);
    // XSync waits until the server has destroyed the probe before the next round or the tests go
    // on.
    XSync(display, False);
    return framed;
}

}  // namespace

OpenboxWindowManager::OpenboxWindowManager(const std::string& display_name) {
    const XDisplayPtr display = OpenXDisplay(display_name);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start openbox");
    if (pid_ == 0) RunOpenbox(display_name);
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    // Both checks are needed, because the check window appears before openbox answers map
    // requests. A new probe is made each round, since one mapped too early is never framed.
    while (!ScreenTaken(display.get()) || !FramesNewWindow(display.get())) {
        if (std::chrono::steady_clock::now() > deadline ||
            waitpid(pid_, nullptr, WNOHANG) == pid_) {
            Stop();
            throw std::runtime_error("openbox did not take the screen (is openbox installed?)");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

OpenboxWindowManager::~OpenboxWindowManager() {
    Stop();
}

void OpenboxWindowManager::Stop() {
    // pid_ is -1 after a stop, so a second call does nothing.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace rtl::testing

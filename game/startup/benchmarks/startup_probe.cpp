// Watches one start of Zel from outside, on the X server it draws on, the way
// a player sees it: the moments the loading screen shows and goes, the moment
// the main window first shows a non-black pixel (the first menu frame), then
// the CPU that the program uses over some idle seconds in the menu and its
// peak resident memory. Optionally it plays for a while before the idle
// measurement: new games with the cheat key, the fire button held, the
// player steered up and down; or it starts a game and lets the music play on
// in the pause menu, where nothing else sounds.
//
//   zel_startup_probe <game folder> [--idle S] [--play S] [--pause S]
//
// Prints one line: key=value pairs, times in milliseconds since the exec.
// Under SDL's disk audio driver (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE)
// it adds where the played or paused stretch lies in the sound file, as the
// file's length in bytes at its start and at its end: the driver writes the
// mix as it plays, so those are the stretch's samples.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

struct ZelWindow {
    Window id = 0;
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

std::optional<unsigned long> WindowPid(Display* display, Window window) {
    static const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> pid;
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<unsigned long*>(data);
    if (data) XFree(data);
    return pid;
}

std::string WindowName(Display* display, Window window) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(display, window, &name) && name) result = name;
    if (name) XFree(name);
    return result;
}

// The viewable top-level windows of the process, with their places on screen.
std::vector<ZelWindow> ViewableWindowsOf(Display* display, pid_t pid) {
    std::vector<ZelWindow> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        const auto owner = WindowPid(display, children[i]);
        if (!owner || *owner != static_cast<unsigned long>(pid)) continue;
        found.push_back({children[i], WindowName(display, children[i]), attributes.x, attributes.y,
                         attributes.width, attributes.height});
    }
    if (children) XFree(children);
    return found;
}

// Whether the part of the window that lies on screen shows any non-black
// pixel, read from the screen itself.
bool ShowsNonBlack(Display* display, const ZelWindow& window) {
    const int screen_w = DisplayWidth(display, DefaultScreen(display));
    const int screen_h = DisplayHeight(display, DefaultScreen(display));
    const int left = std::max(window.x, 0), top = std::max(window.y, 0);
    const int right = std::min(window.x + window.width, screen_w);
    const int bottom = std::min(window.y + window.height, screen_h);
    if (left >= right || top >= bottom) return false;
    XImage* image = XGetImage(display, DefaultRootWindow(display), left, top,
                              static_cast<unsigned>(right - left),
                              static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
    if (!image) return false;
    bool lit = false;
    for (int y = 0; y < image->height && !lit; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            image->data + static_cast<long>(y) * image->bytes_per_line);
        for (int x = 0; x < image->width; ++x)
            if ((row[x] & 0xFFFFFFu) != 0) {
                lit = true;
                break;
            }
    }
    XDestroyImage(image);
    return lit;
}

// utime + stime of the process, in clock ticks.
long long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) stime = std::stoll(field);
    }
    return utime + stime;
}

long StatusKilobytes(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    return -1;
}

// Length of the disk audio driver's file so far; -1 without one.
long long AudioFileBytes() {
    const char* path = std::getenv("SDL_DISKAUDIOFILE");
    struct stat info {};
    if (path == nullptr || stat(path, &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}

struct AudioStretch {
    long long from = -1, to = -1;
};

class Keys {
  public:
    explicit Keys(Display* display) : display_(display) {}
    void Press(KeySym key) { Send(key, true); }
    void Release(KeySym key) { Send(key, false); }
    void Tap(KeySym key) {
        Press(key);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        Release(key);
    }

  private:
    void Send(KeySym key, bool down) {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), down ? True : False, 0);
        XFlush(display_);
    }
    Display* display_;
};

// Back to the main menu: the pause menu's second item.
void ToMainMenuFromPause(Keys& keys) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    keys.Tap(XK_Down);
    keys.Tap(XK_Return);
}

// New games with the cheat key, so the waves are those of the last levels;
// fire held; up and down in turns. Enter continues after a level, leaves the
// records after a game over and starts the next game.
AudioStretch Play(Display* display, const ZelWindow& main, double seconds) {
    XSetInputFocus(display, main.id, RevertToParent, CurrentTime);
    Keys keys(display);
    AudioStretch stretch;
    stretch.from = AudioFileBytes();
    const auto start = Clock::now();
    keys.Press(XK_space);
    bool up = true;
    int round = 0;
    while (MillisecondsSince(start) < seconds * 1000.0) {
        if (round % 12 == 0) {
            keys.Tap(XK_Return);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            keys.Tap(XK_j);
        }
        const KeySym steer = up ? XK_Up : XK_Down;
        keys.Press(steer);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        keys.Release(steer);
        up = !up;
        ++round;
    }
    stretch.to = AudioFileBytes();
    keys.Release(XK_space);
    keys.Tap(XK_Escape);
    ToMainMenuFromPause(keys);
    return stretch;
}

// A new game, then the pause menu: play stands still and the music goes on
// alone. The stretch starts once the menu's own key sound has died away.
AudioStretch ListenPaused(Display* display, const ZelWindow& main, double seconds) {
    XSetInputFocus(display, main.id, RevertToParent, CurrentTime);
    Keys keys(display);
    keys.Tap(XK_Return);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    keys.Tap(XK_Escape);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    AudioStretch stretch;
    stretch.from = AudioFileBytes();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stretch.to = AudioFileBytes();
    ToMainMenuFromPause(keys);
    return stretch;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <game folder> [--idle S] [--play S] [--pause S]\n",
                     argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    double idle_s = 10, play_s = 0, pause_s = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--idle") == 0) idle_s = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--play") == 0) play_s = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--pause") == 0) pause_s = std::atof(argv[i + 1]);
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXErrors);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        execl("./Zel", "Zel", static_cast<char*>(nullptr));
        _exit(127);
    }

    double loading_shown = -1, loading_gone = -1, menu = -1;
    ZelWindow main_window;
    while (menu < 0 && MillisecondsSince(start) < 20'000) {
        bool loading_viewable = false;
        for (const ZelWindow& window : ViewableWindowsOf(display, pid)) {
            if (window.name == "Loading...") {
                loading_viewable = true;
                if (loading_shown < 0 && ShowsNonBlack(display, window))
                    loading_shown = MillisecondsSince(start);
            } else if (ShowsNonBlack(display, window)) {
                menu = MillisecondsSince(start);
                main_window = window;
            }
        }
        if (loading_shown >= 0 && loading_gone < 0 && !loading_viewable)
            loading_gone = MillisecondsSince(start);
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "Zel ended before its menu showed\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (menu < 0) {
        std::fprintf(stderr, "no menu frame within 20 s\n");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    if (loading_gone < 0) loading_gone = menu;
    const long hwm_at_menu = StatusKilobytes(pid, "VmHWM");

    double play_cpu_percent = 0;
    AudioStretch audio;
    if (pause_s > 0) audio = ListenPaused(display, main_window, pause_s);
    if (play_s > 0) {
        const long long ticks_before = CpuTicks(pid);
        const auto play_start = Clock::now();
        audio = Play(display, main_window, play_s);
        play_cpu_percent = 100.0 * static_cast<double>(CpuTicks(pid) - ticks_before) * 1000.0 /
                           sysconf(_SC_CLK_TCK) / MillisecondsSince(play_start);
    }
    // Let the menu slide in (80 frames) before the idle seconds are counted.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long long ticks_before = CpuTicks(pid);
    const auto idle_start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(idle_s));
    const long long ticks_after = CpuTicks(pid);
    const double idle_ms = MillisecondsSince(idle_start);
    const double cpu_percent = 100.0 * static_cast<double>(ticks_after - ticks_before) * 1000.0 /
                               sysconf(_SC_CLK_TCK) / idle_ms;
    const long hwm = StatusKilobytes(pid, "VmHWM");

    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    std::printf(
        "menu_ms=%.1f loading_shown_ms=%.1f loading_gone_ms=%.1f loading_up_ms=%.1f black_ms=%.1f "
        "idle_cpu_percent=%.2f play_cpu_percent=%.2f hwm_at_menu_kb=%ld hwm_kb=%ld",
        menu, loading_shown, loading_gone, loading_gone - loading_shown, menu - loading_gone,
        cpu_percent, play_cpu_percent, hwm_at_menu, hwm);
    if (audio.from >= 0 && audio.to >= 0)
        std::printf(" audio_from_bytes=%lld audio_to_bytes=%lld", audio.from, audio.to);
    std::printf("\n");
    return 0;
}

/*
 * Implements WindowSampler. The constructor opens its own X connection, sets up a whole-screen
 * image in shared memory and starts a thread. About every 2 ms the thread holds the server still,
 * reads the window's attributes and root position, grabs the screen if the window is viewable and
 * then releases the server. It then scans the window's rectangle, clipped to the screen. A pixel
 * of the picture's colour sets picture_seen_, and the first pixel that is neither black nor that
 * colour is kept in first_stray_. samples_ and first_stray_ are plain members written by the
 * thread, so they are read only after Stop has joined it.
 */
#include "platform/controls/tests/x11/window_sampler.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace platform::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The whole screen, read through shared memory: a grab takes well under a
// millisecond where the X protocol's own image transfer takes hundreds.
class ScreenImage {
  public:
    // Steps run in order: check MIT-SHM, create an image with no data, make a segment of
    // bytes_per_line * height bytes, attach it here, then have the server attach it.
    explicit ScreenImage(Display* display) : display_(display) {
        if (!XShmQueryExtension(display)) throw std::runtime_error("the X server has no MIT-SHM");
        const int screen = DefaultScreen(display);
        image_ =
            XShmCreateImage(display, DefaultVisual(display, screen),
                            static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, nullptr,
                            &segment_, static_cast<unsigned>(DisplayWidth(display, screen)),
                            static_cast<unsigned>(DisplayHeight(display, screen)));
        if (!image_) throw std::runtime_error("cannot make a shared screen image");
        segment_.shmid =
            shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * image_->height,
                   IPC_CREAT | 0600);
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        XShmAttach(display, &segment_);
        // The sync makes sure the server has attached before the next line marks the segment for
        // removal.
        XSync(display, False);
        // Freed by the system once both sides have let it go.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
    }
    // The server detaches, and the sync waits for it, before this side lets the memory go.
    ~ScreenImage() {
        XShmDetach(display_, &segment_);
        XSync(display_, False);
        XDestroyImage(image_);
        shmdt(segment_.shmaddr);
    }
    ScreenImage(const ScreenImage&) = delete;
    ScreenImage& operator=(const ScreenImage&) = delete;

    void Grab() { XShmGetImage(display_, DefaultRootWindow(display_), image_, 0, 0, AllPlanes); }
    int Width() const { return image_->width; }
    int Height() const { return image_->height; }
    // Assumes 32 bits per pixel and does no bounds check; the sampling loop keeps x and y inside
    // Width and Height.
    unsigned long PixelAt(int x, int y) const {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            image_->data + static_cast<long>(y) * image_->bytes_per_line);
        return row[x] & 0xFFFFFFu;
    }

  private:
    Display* display_;
    XShmSegmentInfo segment_{};
    XImage* image_ = nullptr;
};

}  // namespace

WindowSampler::WindowSampler(const std::string& display_name, XWindow window,
                             unsigned long picture_color)
    : display_(rtl::testing::OpenXDisplay(display_name)),
      window_(window),
      picture_color_(picture_color) {
    // Shared with the thread's lambda so the image lives as long as the thread uses it.
    auto screen = std::make_shared<ScreenImage>(display_.get());
    thread_ = std::thread([this, screen] {
        const Clock::time_point start = Clock::now();
        Display* display = display_.get();
        while (!stop_) {
            // The window's place and the screen, read with nobody else drawing.
            XGrabServer(display);
            XWindowAttributes attributes{};
            int x = 0, y = 0;
            Window child = 0;
            // The window counts as viewable only if its attributes are read, it is mapped and
            // viewable, and its origin translates to root coordinates into x and y.
            const bool viewable =
                XGetWindowAttributes(display, window_, &attributes) &&
                attributes.map_state == IsViewable &&
                XTranslateCoordinates(display, window_, DefaultRootWindow(display), 0, 0, &x, &y,
                                      &child);
            if (viewable) screen->Grab();
            // The release is flushed at once so other clients are not blocked while this thread
            // scans and sleeps.
            XUngrabServer(display);
            XFlush(display);
            if (viewable) {
                ++samples_;
                // The rectangle is clipped to the screen. A window at x = -1000 that is 803 wide
                // gives right = -197, so no column is scanned and the sample counts but finds
                // nothing.
                const int right = std::min(x + attributes.width, screen->Width());
                const int bottom = std::min(y + attributes.height, screen->Height());
                for (int row = std::max(y, 0); row < bottom; ++row)
                    for (int column = std::max(x, 0); column < right; ++column) {
                        const unsigned long color = screen->PixelAt(column, row);
                        if (color == picture_color_) {
                            picture_seen_ = true;
                        } else if (color != 0 && !first_stray_) {
                            const std::chrono::duration<double, std::milli> ms =
                                Clock::now() - start;
                            first_stray_ = Stray{ms.count(), column, row, color};
                        }
                    }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

WindowSampler::~WindowSampler() {
    Stop();
}

// join runs only while the thread is joinable, so the destructor's second call after an explicit
// Stop does nothing.
void WindowSampler::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

}  // namespace platform::testing

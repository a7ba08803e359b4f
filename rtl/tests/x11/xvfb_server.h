#pragma once

#include <sys/types.h>

#include <string>

namespace rtl::testing {

// An X server of its own for one test: Xvfb on the first free display, with
// no window manager. Stopped when the object goes, and also when the test
// process dies first.
class XvfbServer {
  public:
    // Throws std::runtime_error when Xvfb cannot be started.
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& DisplayName() const { return display_name_; }

  private:
    void Stop();

    pid_t pid_ = -1;
    std::string display_name_;
};

}  // namespace rtl::testing

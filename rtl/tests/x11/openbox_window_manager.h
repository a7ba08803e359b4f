#pragma once

#include <sys/types.h>

#include <string>

namespace rtl::testing {

// Openbox looking after the screen of an X server of the tests' own, as a
// player's desktop would: it frames, places and stacks the windows and
// answers their full-screen requests. Ready once it has taken the screen;
// stopped when the object goes, and also when the test process dies first.
class OpenboxWindowManager {
  public:
    // Throws std::runtime_error when openbox does not take the screen.
    explicit OpenboxWindowManager(const std::string& display_name);
    ~OpenboxWindowManager();
    OpenboxWindowManager(const OpenboxWindowManager&) = delete;
    OpenboxWindowManager& operator=(const OpenboxWindowManager&) = delete;

  private:
    void Stop();

    pid_t pid_ = -1;
};

}  // namespace rtl::testing

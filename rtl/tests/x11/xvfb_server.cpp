#include "rtl/tests/x11/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "rtl/unique_fd.h"

namespace rtl::testing {
namespace {

constexpr int kStartTimeoutMs = 10'000;

[[noreturn]] void RunXvfb(int display_fd) {
    // The server must not outlive a test that crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const std::string fd = std::to_string(display_fd);
    // -displayfd: Xvfb takes the first free display and writes its number
    // back, so parallel test runs never meet on one display.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
}

// The display number that Xvfb writes once it listens, or "" when it ended
// or took too long.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    while (poll(&ready, 1, kStartTimeoutMs) == 1) {
        char c = 0;
        if (read(fd, &c, 1) != 1) return {};
        if (c == '\n') return number;
        number += c;
    }
    return {};
}

}  // namespace

XvfbServer::XvfbServer() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    rtl::UniqueFd reading(ends[0]);
    rtl::UniqueFd writing(ends[1]);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start Xvfb");
    if (pid_ == 0) {
        fcntl(writing.get(), F_SETFD, 0);
        RunXvfb(writing.get());
    }
    writing.reset();
    const std::string number = ReadDisplayNumber(reading.get());
    if (number.empty()) {
        Stop();
        throw std::runtime_error("Xvfb did not start (is the package xvfb installed?)");
    }
    display_name_ = ":" + number;
}

XvfbServer::~XvfbServer() {
    Stop();
}

void XvfbServer::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace rtl::testing

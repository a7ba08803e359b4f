#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace rtl::testing {

// How a piece of work run in a child process ended.
struct ChildOutcome {
    bool finished =
        false;           // false: still running at the limit (killed then), or killed by a signal
    int signal = 0;      // the signal that ended it, if any
    std::string result;  // what `body` returned, when it finished
};

// A piece of work running in a forked child process, so that work which
// might block for ever or be killed half-way cannot take the test down with
// it, and so that several pieces can run at once. The child's result comes
// back through a pipe.
class ChildProcess {
  public:
    explicit ChildProcess(const std::function<std::string()>& body) {
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipe_ends[0]);
            const std::string result = body();
            const ssize_t written = ::write(pipe_ends[1], result.data(), result.size());
            ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
        }
        ::close(pipe_ends[1]);
        result_fd_ = pipe_ends[0];
    }
    ~ChildProcess() {
        if (pid_ > 0) Wait(std::chrono::milliseconds(0));
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for the child to end; after `limit` it is killed.
    ChildOutcome Wait(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        ChildOutcome outcome;
        if (pid_ <= 0) return outcome;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                Forget();
                return outcome;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        char chunk[256];
        for (ssize_t got; (got = ::read(result_fd_, chunk, sizeof chunk)) > 0;)
            outcome.result.append(chunk, got);
        Forget();
        outcome.finished = WIFEXITED(status);
        if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
        return outcome;
    }

  private:
    void Forget() {
        ::close(result_fd_);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int result_fd_ = -1;
};

// Runs `body` in a forked child and waits for it (see ChildProcess).
inline ChildOutcome RunInChild(const std::function<std::string()>& body,
                               std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return ChildProcess(body).Wait(limit);
}

}  // namespace rtl::testing

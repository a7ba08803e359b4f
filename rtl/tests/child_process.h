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

// Runs `body` in a forked child, so that work which might block for ever or
// be killed half-way cannot take the test down with it. The child's result
// comes back through a pipe; after `limit` the child is killed.
inline ChildOutcome RunInChild(const std::function<std::string()>& body,
                               std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        const std::string result = body();
        const ssize_t written = ::write(pipe_ends[1], result.data(), result.size());
        ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(pipe_ends[1]);
    ChildOutcome outcome;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ::close(pipe_ends[0]);
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    char chunk[256];
    for (ssize_t got; (got = ::read(pipe_ends[0], chunk, sizeof chunk)) > 0;)
        outcome.result.append(chunk, got);
    ::close(pipe_ends[0]);
    outcome.finished = WIFEXITED(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    return outcome;
}

}  // namespace rtl::testing

/*
 * Opens a regular file and takes a non-blocking flock on it, trying again when its name was moved
 * to another file between the open and the lock; PathLeadsTo decides this by comparing device and
 * inode numbers.
 */
#include "rtl/locked_file.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "rtl/regular_file.h"
#include "rtl/unique_fd.h"

namespace rtl {
namespace {

// A name replaced this often under one open is given up on.
constexpr int kOpenAttempts = 8;

PauseFunction pause_before_lock = nullptr;

}  // namespace

void SetPauseBeforeLock(PauseFunction pause) {
    pause_before_lock = pause;
}

bool PathLeadsTo(const std::filesystem::path& path, int fd) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

int OpenLockedFile(const std::filesystem::path& path, int flags, int lock, mode_t mode) {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        UniqueFd fd(OpenRegularFile(path, flags, mode));
        if (!fd) return -1;
        if (pause_before_lock != nullptr) pause_before_lock();
        // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK instead of waiting,
        // and that errno goes to the caller.
        if (::flock(fd.get(), lock | LOCK_NB) != 0) return -1;
        // Equal device and inode mean the name still leads to the locked file; otherwise the next
        // attempt opens whatever the name now leads to.
        if (PathLeadsTo(path, fd.get())) return fd.release();
    }
    // Every attempt found the name changed, which is reported as access denied.
    errno = EACCES;
    return -1;
}

}  // namespace rtl

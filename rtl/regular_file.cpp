#include "rtl/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "rtl/unique_fd.h"

namespace rtl {

bool IsRegularFile(const struct stat& st) {
    return S_ISREG(st.st_mode);
}

void ClearNonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
}

int OpenRegularFile(const std::filesystem::path& path, int flags, mode_t mode) {
    UniqueFd fd(::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode));
    struct stat st {};
    if (!fd) {
        // A socket cannot be opened at all, and a FIFO without a reader not
        // for writing: they are refused like any file that is not regular.
        const int err = errno;
        errno = ::stat(path.c_str(), &st) == 0 && !IsRegularFile(st) ? EACCES : err;
        return -1;
    }
    if (::fstat(fd.get(), &st) != 0) return -1;
    if (!IsRegularFile(st)) {
        errno = EACCES;
        return -1;
    }
    ClearNonBlocking(fd.get());
    return fd.release();
}

}  // namespace rtl

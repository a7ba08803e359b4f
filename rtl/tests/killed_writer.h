#pragma once

#include <signal.h>
#include <unistd.h>

#include <cstddef>

namespace rtl::testing {

// A write function for rtl::SetWriteFunction that puts the first half of the
// bytes on disk and then kills its own process: a writer killed in the middle
// of its write.
inline ssize_t KilledHalfWay(int fd, const void* data, std::size_t size) {
    const ssize_t written = ::write(fd, data, size / 2);
    static_cast<void>(written);
    ::raise(SIGKILL);
    return -1;
}

}  // namespace rtl::testing

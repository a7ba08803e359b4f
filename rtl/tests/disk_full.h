#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>

namespace rtl::testing {

// A write function for rtl::SetWriteFunction that acts out a full disk.
inline ssize_t DiskFull(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

}  // namespace rtl::testing

#pragma once

#include <sys/types.h>

#include <cstddef>

namespace rtl {

// The system call through which the text files put their bytes on disk, with
// the signature and errno convention of write(2). Tests replace it to act out
// a full disk or a failing device.
using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);

// Installs `write_function` (nullptr restores write(2)); returns the previous one.
WriteFunction SetWriteFunction(WriteFunction write_function);

// Writes all of `size` bytes through the installed function, retrying partial
// writes and interruptions. Returns 0, or the errno of the failure.
int WriteAll(int fd, const void* data, std::size_t size);

}  // namespace rtl

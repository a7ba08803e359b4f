/*
 * Routes every byte the text files write through one replaceable write function, looping until the
 * whole buffer is on disk or an errno comes back.
 */
#include "rtl/file_writer.h"

#include <unistd.h>

#include <cerrno>

namespace rtl {
namespace {

// Process-wide, not per file: a replacement installed by SetWriteFunction applies to every later
// WriteAll.
WriteFunction current_write = &::write;

}  // namespace

WriteFunction SetWriteFunction(WriteFunction write_function) {
    const WriteFunction previous = current_write;
    current_write = write_function != nullptr ? write_function : &::write;
    return previous;
}

int WriteAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = current_write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write that accepts nothing would make the loop spin for ever; it is reported as a full
        // disk.
        if (written == 0) return ENOSPC;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

}  // namespace rtl

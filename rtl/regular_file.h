#pragma once

#include <sys/stat.h>

#include <filesystem>

namespace rtl {

// Opens `path` with `flags` (O_RDONLY or O_WRONLY, maybe O_CREAT with
// `mode`, plus O_CLOEXEC and O_NOCTTY) only if it is a regular file. The
// open never waits (a FIFO without a writer would hold it forever), and a
// FIFO, device, socket or folder is refused with EACCES, so a data file
// replaced by one of them gets the error of a file that cannot be used
// instead of hanging the program or reading without end. Returns the
// descriptor, or -1 with errno.
int OpenRegularFile(const std::filesystem::path& path, int flags, mode_t mode = 0);

// Whether the stat result is that of a regular file.
bool IsRegularFile(const struct stat& st);

// Takes O_NONBLOCK off a descriptor opened with it once it is known to be a
// regular file, whose reads and writes never wait anyway, so that it behaves
// like any other.
void ClearNonBlocking(int fd);

}  // namespace rtl

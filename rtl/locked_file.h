#pragma once

#include <sys/types.h>

#include <filesystem>

namespace rtl {

// Opens the regular file `path` as OpenRegularFile does (with `mode` for a
// file that O_CREAT makes) and takes the advisory lock `lock` (LOCK_SH or
// LOCK_EX) without waiting.
//
// A writer may replace the file under its name between the open and the
// lock; a lock on the old file would then keep nobody out. So once the lock
// is held, the name is checked to still lead to the locked file, and the
// open is tried again if it does not. Returns the descriptor, or -1 with
// errno: EWOULDBLOCK when another open's lock excludes this one, EACCES when
// the name keeps changing under every attempt.
int OpenLockedFile(const std::filesystem::path& path, int flags, int lock, mode_t mode = 0);

// Whether `path` names the file open as `fd`.
bool PathLeadsTo(const std::filesystem::path& path, int fd);

// Tests put a pause here, between every open and its lock, to widen the
// window in which another writer replaces the file (nullptr: no pause).
using PauseFunction = void (*)();
void SetPauseBeforeLock(PauseFunction pause);

}  // namespace rtl

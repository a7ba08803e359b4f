#pragma once

#include <sys/types.h>

#include <filesystem>

#include "rtl/unique_fd.h"

namespace rtl {

// The file a write goes to before it replaces its target, made in the
// target's own folder so that the replacement is one rename there.
//
// The name is the same for every write of the target (".res.zel.tmp" beside
// "res.zel"), so at most one temporary file per target can ever be left
// behind, by a writer killed in the middle, and the next write of that
// target takes it over. The file is locked while it is written: its lock is
// what keeps two writers of one target apart, whether the target exists yet
// or not. A writer that meets another's lock is refused, and no writer ever
// removes a temporary file that another one holds; one left behind by
// another account, which this one may not write, is removed instead of taken
// over.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    ~TemporaryFile() { Discard(); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The temporary file's name for `target`.
    static std::filesystem::path NameFor(const std::filesystem::path& target);

    // Opens an empty temporary file for `target` with the permission bits
    // `mode`. Returns 0, or the errno of the failure (EWOULDBLOCK while
    // another writer holds it).
    int Open(const std::filesystem::path& target, mode_t mode);
    int Descriptor() const { return fd_.get(); }

    // Makes the complete file the target, with one rename. Returns 0 or the
    // errno of the failure; after a failure the target is as it was.
    int Replace();

    // Throws away what was written, and the name while it is still this file's.
    void Discard();

  private:
    // Opens the file under its name and takes its lock; 0 or the errno.
    int OpenLocked(mode_t mode);

    std::filesystem::path target_;
    std::filesystem::path name_;
    UniqueFd fd_;
    bool named_ = false;  // whether name_ is this file's while it is open
};

}  // namespace rtl

#pragma once

#include <sys/types.h>

#include <filesystem>

#include "rtl/unique_fd.h"

namespace rtl {

// The file a write goes to before it replaces its target, made in the
// target's own folder so that the replacement is one rename there.
//
// Where the file system has them it is an unnamed file (O_TMPFILE), which
// vanishes with the process if the write is cut short, and is given a name
// only once it is complete, for the rename. Elsewhere it is named from the
// start. Either way the name is the same for every write of the target
// (".res.zel.tmp" beside "res.zel"), so at most one temporary file per
// target can ever be left behind, by a writer killed in the middle, and the
// next write of that target reuses or removes it. A named temporary file
// is locked while it is written, so a second writer of a target that does
// not exist yet is refused rather than writing into the same file.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    ~TemporaryFile() { Discard(); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The temporary file's name for `target`.
    static std::filesystem::path NameFor(const std::filesystem::path& target);

    // Tests switch unnamed files off to try the named ones on any file system.
    static void AllowUnnamed(bool allowed);

    // Opens an empty temporary file for `target` with the permission bits
    // `mode`. Returns 0, or the errno of the failure.
    int Open(const std::filesystem::path& target, mode_t mode);
    int Descriptor() const { return fd_.get(); }

    // Makes the complete file the target, with one rename. Returns 0 or the
    // errno of the failure; after a failure the target is as it was.
    int Replace();

    // Throws away what was written and whatever name it had.
    void Discard();

  private:
    int OpenUnnamed(mode_t mode);
    int OpenNamed(mode_t mode);
    int LinkUnnamed();

    std::filesystem::path target_;
    std::filesystem::path name_;
    UniqueFd fd_;
    bool named_ = false;  // whether name_ is this file's while it is open
};

}  // namespace rtl

#include "rtl/temporary_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "rtl/regular_file.h"

namespace rtl {
namespace {

bool unnamed_allowed = true;

// Opening a leftover that is in the way is tried this often.
constexpr int kNamedAttempts = 3;

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The errors by which a kernel or a file system says it has no unnamed files.
bool HasNoUnnamedFiles(int err) {
    return err == EOPNOTSUPP || err == EISDIR || err == EINVAL;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::filesystem::path TemporaryFile::NameFor(const std::filesystem::path& target) {
    return FolderOf(target) / ("." + target.filename().string() + ".tmp");
}

void TemporaryFile::AllowUnnamed(bool allowed) {
    unnamed_allowed = allowed;
}

int TemporaryFile::Open(const std::filesystem::path& target, mode_t mode) {
    Discard();
    target_ = target;
    name_ = NameFor(target);
    if (unnamed_allowed) {
        const int err = OpenUnnamed(mode);
        if (!HasNoUnnamedFiles(err)) return err;
    }
    return OpenNamed(mode);
}

// What a writer killed between naming and renaming left goes at once (a
// write that fails later, on a full disk, then still frees its room); the
// name is taken only at the rename.
int TemporaryFile::OpenUnnamed(mode_t mode) {
    fd_.reset(::open(FolderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!fd_) return errno;
    ::unlink(name_.c_str());
    return 0;
}

// The named file is taken only under its lock, and only if the name still
// leads to it once the lock is held: a writer that held the lock before may
// have renamed that very file over its target meanwhile.
int TemporaryFile::OpenNamed(mode_t mode) {
    for (int attempt = 0; attempt < kNamedAttempts; ++attempt) {
        fd_.reset(
            ::open(name_.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, mode));
        struct stat held {
        }, named{};
        if (!fd_ || ::fstat(fd_.get(), &held) != 0 || !IsRegularFile(held)) {
            // Something other than a file of ours is in the way (a link, a
            // FIFO): it goes, and the next attempt makes a file.
            const int err = fd_ ? EACCES : errno;
            fd_.reset();
            if (err != ELOOP && err != ENXIO && err != EACCES) return err;
            if (::unlink(name_.c_str()) != 0 && errno != ENOENT) return err;
            continue;
        }
        if (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            fd_.reset();
            return err;
        }
        if (::stat(name_.c_str(), &named) != 0 || !SameFile(held, named)) continue;
        if (::ftruncate(fd_.get(), 0) != 0) {
            const int err = errno;
            fd_.reset();
            return err;
        }
        ClearNonBlocking(fd_.get());
        named_ = true;
        return 0;
    }
    fd_.reset();
    return EACCES;
}

// Names the unnamed file; whatever stands under the name meanwhile goes.
int TemporaryFile::LinkUnnamed() {
    const std::string by_descriptor = "/proc/self/fd/" + std::to_string(fd_.get());
    int err = EEXIST;
    for (int attempt = 0; attempt < 2 && err == EEXIST; ++attempt) {
        if (::unlink(name_.c_str()) != 0 && errno != ENOENT) return errno;
        if (::linkat(AT_FDCWD, by_descriptor.c_str(), AT_FDCWD, name_.c_str(), AT_SYMLINK_FOLLOW) ==
            0)
            return 0;
        err = errno;
        // Without /proc the descriptor itself is linked, which needs more rights.
        if (err == ENOENT && ::linkat(fd_.get(), "", AT_FDCWD, name_.c_str(), AT_EMPTY_PATH) == 0)
            return 0;
        if (err == ENOENT) err = errno;
    }
    return err;
}

int TemporaryFile::Replace() {
    if (!fd_) return EBADF;
    if (!named_) {
        if (const int err = LinkUnnamed(); err != 0) return err;
        named_ = true;
    }
    if (::rename(name_.c_str(), target_.c_str()) != 0) return errno;
    named_ = false;
    return 0;
}

void TemporaryFile::Discard() {
    if (named_) ::unlink(name_.c_str());
    named_ = false;
    fd_.reset();
}

}  // namespace rtl

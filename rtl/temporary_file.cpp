#include "rtl/temporary_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "rtl/locked_file.h"

namespace rtl {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Something other than a file in the temporary file's place (a link, a FIFO,
// a socket) is no writer's temporary file: it goes, so that a file can be
// made there. A regular file stays, since another writer may hold it, and so
// does a folder, which the open then refuses.
int ClearWhatIsNoFile(const std::filesystem::path& name) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return 0;
    return ::unlink(name.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

// A leftover that this account may not write (another account's, in a folder
// that every account may write) would refuse every write for ever. It goes
// when no writer holds it, which is proved by holding its lock: flock takes a
// lock through a descriptor open only for reading, and OpenLockedFile checks
// that the name still leads to the locked file. While the lock is held no
// writer is between its lock and its rename, and the name cannot change:
// writers make it only where it is missing, and rename it or remove it only
// under the lock. A writer that opened the file before it went finds, once it
// has the lock, that the name no longer leads to its file, and opens anew.
//
// A leftover that this account cannot even read holds a lock it cannot test,
// so it stays and the write is refused. It comes from a writer whose umask,
// or whose target's permission bits (a temporary file takes them over), keep
// this account from reading what it writes.
bool RemoveLeftoverNoWriterHolds(const std::filesystem::path& name) {
    UniqueFd held(OpenLockedFile(name, O_RDONLY | O_NOFOLLOW, LOCK_EX));
    return held && ::unlink(name.c_str()) == 0;
}

}  // namespace

std::filesystem::path TemporaryFile::NameFor(const std::filesystem::path& target) {
    return FolderOf(target) / ("." + target.filename().string() + ".tmp");
}

// A leftover of a killed writer is taken over and emptied, or removed when
// this account may not write it; one that another writer holds is not
// touched, and its lock refuses this writer.
int TemporaryFile::Open(const std::filesystem::path& target, mode_t mode) {
    Discard();
    target_ = target;
    name_ = NameFor(target);
    if (const int err = ClearWhatIsNoFile(name_); err != 0) return err;
    int err = OpenLocked(mode);
    if (err == EACCES && RemoveLeftoverNoWriterHolds(name_)) err = OpenLocked(mode);
    if (err != 0) return err;
    if (::ftruncate(fd_.get(), 0) != 0) {
        err = errno;
        fd_.reset();
        return err;
    }
    named_ = true;
    return 0;
}

int TemporaryFile::OpenLocked(mode_t mode) {
    fd_.reset(OpenLockedFile(name_, O_WRONLY | O_CREAT | O_NOFOLLOW, LOCK_EX, mode));
    return fd_ ? 0 : errno;
}

int TemporaryFile::Replace() {
    if (!fd_ || !named_) return EBADF;
    if (::rename(name_.c_str(), target_.c_str()) != 0) return errno;
    named_ = false;
    return 0;
}

// The name goes only while it still leads to this file, never to another's.
void TemporaryFile::Discard() {
    if (named_ && PathLeadsTo(name_, fd_.get())) ::unlink(name_.c_str());
    named_ = false;
    fd_.reset();
}

}  // namespace rtl

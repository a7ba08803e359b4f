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

}  // namespace

std::filesystem::path TemporaryFile::NameFor(const std::filesystem::path& target) {
    return FolderOf(target) / ("." + target.filename().string() + ".tmp");
}

// A leftover of a killed writer is taken over and emptied; one that another
// writer holds is not touched, and its lock refuses this writer.
int TemporaryFile::Open(const std::filesystem::path& target, mode_t mode) {
    Discard();
    target_ = target;
    name_ = NameFor(target);
    if (const int err = ClearWhatIsNoFile(name_); err != 0) return err;
    fd_.reset(OpenLockedFile(name_, O_WRONLY | O_CREAT | O_NOFOLLOW, LOCK_EX, mode));
    if (!fd_) return errno;
    if (::ftruncate(fd_.get(), 0) != 0) {
        const int err = errno;
        fd_.reset();
        return err;
    }
    named_ = true;
    return 0;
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

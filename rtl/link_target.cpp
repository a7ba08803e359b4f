/*
 * Resolves the symbolic links at the end of a path by repeated lstat and read_symlink, replacing
 * the path in place.
 */
#include "rtl/link_target.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace rtl {
namespace {

// As many links as the system follows in one path.
constexpr int kMostLinksFollowed = 40;

}  // namespace

int FollowLinks(std::filesystem::path& path) {
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        struct stat st {};
        // A missing file ends the chain without error: the path then names the file a write will
        // create.
        if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        std::error_code ec;
        const std::filesystem::path named = std::filesystem::read_symlink(path, ec);
        if (ec) return ec.value();
        // A relative link is resolved against the link's own folder, not the working folder.
        path = named.is_absolute() ? named : path.parent_path() / named;
    }
    // Links that lead round in a circle never reach a file and end here.
    return ELOOP;
}

}  // namespace rtl

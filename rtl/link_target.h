#pragma once

#include <filesystem>

namespace rtl {

// Follows the symbolic links of the last component of `path` (a link to a
// link too) to the file they name, so that a write through a link goes to
// that file, in that file's own folder, and leaves the link in place. A path
// that is no link stays as it is; a link to a file that does not exist gives
// the path of that file, which a write creates. Returns 0, or the errno of
// the failure (ELOOP for links that lead round in a circle or too far).
int FollowLinks(std::filesystem::path& path);

}  // namespace rtl

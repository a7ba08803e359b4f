#pragma once

#include <filesystem>
#include <string_view>

namespace rtl {

// The programs name their files the way they were written for a
// case-insensitive file system with backslashes ("data\all_zel\res.zel",
// "Data\All_mp3\Music.MP3"). MapPath turns such a literal into a path on this
// file system: backslashes become slashes, and every component is matched
// without regard to ASCII case against what exists, so a data folder copied
// with other letter case is still found. A component that matches nothing is
// kept as written (so a file about to be created gets the literal name).
// Relative literals stay relative to the current working directory.
std::filesystem::path MapPath(std::string_view literal);

// The file-exists test: true only for an existing regular file (a folder of
// that name does not count).
bool FileExists(std::string_view literal);

}  // namespace rtl

/*
 * Maps path literals written with either separator onto the file system, one component at a time.
 * MapPath starts at the root when the literal begins with a separator. It then resolves each
 * component through MatchEntry inside the prefix already resolved, so a folder name whose case was
 * corrected is the one searched next.
 */
#include "rtl/dos_path.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "rtl/same_text.h"

namespace rtl {
namespace {

// A doubled or trailing separator adds no component, so empty names never reach MatchEntry.
std::vector<std::string> SplitComponents(std::string_view literal) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : literal) {
        if (c == '\\' || c == '/') {
            if (!current.empty()) parts.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

// The entry of `dir` that matches `name`: the exact name when it exists,
// otherwise the alphabetically first case-insensitive match, so the choice is
// the same at every run.
std::string MatchEntry(const std::filesystem::path& dir, const std::string& name) {
    std::error_code ec;
    if (name == "." || name == "..") return name;
    // An exact name wins even when case variants exist, and no directory listing is made.
    if (std::filesystem::exists(dir / name, ec)) return name;
    std::vector<std::string> matches;
    // An empty prefix means the current directory. A listing error ends the loop and leaves the
    // name as written.
    for (std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (SameText(entry, name)) matches.push_back(std::move(entry));
    }
    if (matches.empty()) return name;
    // min_element compares bytes, so "DATA" comes before "data".
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::filesystem::path MapPath(std::string_view literal) {
    std::filesystem::path result;
    if (!literal.empty() && (literal.front() == '/' || literal.front() == '\\')) result = "/";
    for (const std::string& part : SplitComponents(literal)) {
        result /= MatchEntry(result, part);
    }
    return result;
}

bool FileExists(std::string_view literal) {
    std::error_code ec;
    return std::filesystem::is_regular_file(MapPath(literal), ec);
}

}  // namespace rtl

/*
 * Builds a title from the path's last component after a slash or backslash, cut at its first full
 * stop, lowering every character except the first: "ZEL.EXE" gives "Zel".
 */
#include "rtl/application_title.h"

#include <cctype>

namespace rtl {

std::string ApplicationTitle(std::string_view executable_path) {
    const auto slash = executable_path.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? executable_path : executable_path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

}  // namespace rtl

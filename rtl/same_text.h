#pragma once

#include <string_view>

namespace rtl {

// Whether two names are the same without regard to the case of ASCII letters
// ("Shoot" and "shoot", "Data" and "data"). Every other byte must be equal as
// it stands: the names that the programs look up this way (data files, built-in
// files, sounds, force-feedback effects) are ASCII, and the answer does not
// depend on the C locale.
bool SameText(std::string_view a, std::string_view b);

}  // namespace rtl

#pragma once

#include <string_view>

namespace platform {

// Names of waves and effects are matched without regard to ASCII case
// ("shoot" finds "Shoot").
bool SameName(std::string_view a, std::string_view b);

}  // namespace platform

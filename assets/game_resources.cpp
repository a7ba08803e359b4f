#include "assets/game_resources.h"

#include <cctype>

#include "assets/game_resource_table.h"

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::span<const unsigned char> GameResource(std::string_view name) {
    for (std::size_t i = 0; i < zel_assets::kGameResourceCount; ++i) {
        const auto& entry = zel_assets::kGameResources[i];
        if (SameIgnoringCase(entry.name, name)) return {entry.data, entry.size};
    }
    return {};
}

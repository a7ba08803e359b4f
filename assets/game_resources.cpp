/*
 * Finds a built-in file by scanning the generated table in order and comparing names with
 * rtl::SameText; an empty span means no match.
 */
#include "assets/game_resources.h"

#include "assets/game_resource_table.h"
#include "rtl/same_text.h"

std::span<const unsigned char> GameResource(std::string_view name) {
    for (std::size_t i = 0; i < zel_assets::kGameResourceCount; ++i) {
        const auto& entry = zel_assets::kGameResources[i];
        if (rtl::SameText(entry.name, name)) return {entry.data, entry.size};
    }
    return {};
}

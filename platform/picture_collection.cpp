/*
 * Holds named pictures in insertion order and finds them by name whatever the letter case, through
 * an index keyed by the lower-cased name.
 */
#include "platform/picture_collection.h"

#include "platform/picture_errors.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string Lower(std::string_view name) {
    std::string lower(name);
    // Each byte goes through unsigned char before tolower, because tolower is undefined for
    // negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

TPictureCollectionItem& TPictureCollection::Add(std::string name, bool transparent, TColor transparent_color) {
    // The key is computed before name is moved into the item.
    std::string lower = Lower(name);
    // Items live behind unique_ptr, so the raw pointers kept in the name index stay valid as
    // items_ grows.
    items_.push_back(std::make_unique<TPictureCollectionItem>(std::move(name), transparent, transparent_color));
    by_lower_name_.emplace(std::move(lower), items_.back().get());
    return *items_.back();
}

TPictureCollectionItem* TPictureCollection::Find(std::string_view name) const {
    const auto found = by_lower_name_.find(Lower(name));
    // An unknown name throws instead of returning null.
    if (found == by_lower_name_.end()) throw EPictureCollectionError("Image '" + std::string(name) + "' not found");
    return found->second;
}

void TPictureCollection::BuildDisplaySurfaces(std::uint32_t display_format) {
    for (const auto& item : items_) item->BuildDisplaySurface(display_format);
}

}  // namespace platform
